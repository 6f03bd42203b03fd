// The cache of a costly worksheet function: the inputs of its last
// computation and the result record. A call whose inputs all equal the stored
// ones (compared with ==, so a NaN input never matches) answers from the
// record; any other call recomputes and stores. Until the first store nothing
// matches, whatever the inputs (the sentinel keys 1e300 and 2147483647 are
// legal inputs, so the cache keeps its own validity flag).
//
// Key is a struct of the function's inputs with a defaulted operator==;
// each worksheet function keeps one call_cache in static storage.
#pragma once

template <class Key, class Result>
class call_cache {
 public:
  // The stored result when key equals the stored inputs, else null.
  const Result *find(const Key &key) const { return valid_ && key == key_ ? &result_ : nullptr; }

  // Keeps the inputs and the result of a computation. Inputs with a NaN
  // never match, so none are kept: a signalling NaN among the stored inputs
  // would raise FE_INVALID in every later comparison, and the library would
  // report that as a math error of its own.
  void store(const Key &key, const Result &result) {
    if (!(key == key)) {
      valid_ = false;
      return;
    }
    key_ = key;
    result_ = result;
    valid_ = true;
  }

 private:
  bool valid_ = false;
  Key key_{};
  Result result_{};
};
