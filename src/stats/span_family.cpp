#include "stats/span_family.h"

SpanFamily AnalyzeSpanFamily(const std::array<SpanChance, 6>& spans, const SimulatedLaw& law) {
  SpanFamily f;
  // All six are on 34 degrees of freedom, so the smallest p is the largest statistic.
  for (std::size_t s = 0; s < spans.size(); ++s) {
    if (s == 0 || spans[s].Chi2Corrected > f.LargestChi2) {
      f.LargestChi2 = spans[s].Chi2Corrected;
      f.Span = static_cast<int>(s) + 1;
      f.SmallestP = spans[s].P;
    }
  }
  f.PAnySpan = law.ShareAtLeast(f.LargestChi2);
  return f;
}
