// The cache of a costly worksheet function: the inputs of its last
// computation and the result record. A call whose inputs all equal the stored
// ones (compared with ==, so a NaN input never matches) answers from the
// record; any other call recomputes and stores. Until the first store nothing
// matches, whatever the inputs (the sentinel keys 1e300 and 2147483647 are
// legal inputs, so the cache keeps its own validity flag).
//
// Key is a struct of the function's inputs with a defaulted operator==;
// each worksheet function keeps one call_cache in static storage. The names
// the worksheet functions share: the key is <name>_key, the cached record
// <name>_rec (the library's own record where one serves), the subfunction's
// choice the enum quantity with its keyword table quantities, and the steps
// compute (or search) and select.
#pragma once

template <class Key, class Result>
class call_cache {
 public:
  // The stored result when key equals the stored inputs (and reusable is
  // true), else the result of compute(), which is kept with key. A key with
  // a NaN never matches, so it is not kept: a signalling NaN among the stored
  // inputs would raise FE_INVALID in every later comparison, and the library
  // would report that as a math error of its own. reusable false computes
  // whatever is stored (a call that its function never answers from the
  // record, such as a fractional cycle number).
  template <class Compute>
  const Result &lookup(const Key &key, Compute compute, bool reusable = true) {
    if (reusable && valid_ && key == key_) return result_;
    result_ = compute();
    valid_ = key == key;
    if (valid_) key_ = key;
    return result_;
  }

 private:
  bool valid_ = false;
  Key key_{};
  Result result_{};
};
