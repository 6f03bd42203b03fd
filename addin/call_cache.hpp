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

  // Keeps the inputs and the result of a computation.
  void store(const Key &key, const Result &result) {
    key_ = key;
    result_ = result;
    valid_ = true;
  }

 private:
  bool valid_ = false;
  Key key_{};
  Result result_{};
};
