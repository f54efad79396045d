// The store of the user's draws lands here.
namespace {}
