// The host's side of the catalogue and of the worksheet calls, the same on
// every platform; loading the library and resolving its names are the
// platform's (test_host.cpp, windows/test_host_windows.cpp).
#include <cstring>
#include <stdexcept>
#include <utility>

#include "support/host_text.hpp"
#include "support/test_host.hpp"

namespace skyvane::test {

namespace {

// Calls fn with n + 1 pointers, as the host does through its fixed function
// pointer types.
template <std::size_t... I>
void invoke_with(void *fn, void **p, std::index_sequence<I...>) {
  using target = void (*)(decltype((void)I, static_cast<void *>(nullptr))...);
  // Each index contributes one void * parameter and one element of p: indices 0, 1, 2 call fn as
  // void (*)(void *, void *, void *) with p[0], p[1], p[2].
  reinterpret_cast<target>(fn)(p[I]...);
}

// Turns the run-time argument count n into a call of fixed arity. Entry n of the table passes n +
// 1 pointers, the result first, so a function of two arguments uses callers[2] and gets three. n
// must be below the length of the sequence; call() ensures this by refusing more than 15
// arguments.
template <std::size_t... N>
void invoke(void *fn, void **p, std::size_t n, std::index_sequence<N...>) {
  using caller = void (*)(void *, void **);
  static constexpr caller callers[] = {
      [](void *f, void **q) { invoke_with(f, q, std::make_index_sequence<N + 1>{}); }...};
  callers[n](fn, p);
}

}  // namespace

void test_host::language(std::uint16_t id) { set_language(&id); }

std::uint16_t test_host::count() {
  // A recognisable start value: if the add-in leaves the count alone, the caller sees 48879 and
  // not a plausible small number.
  std::uint16_t n = 0xBEEF;
  get_function_count(&n);
  return n;
}

std::pair<std::string, std::string> test_host::parameter(std::uint16_t function, std::uint16_t param) {
  host_buffer name, description;
  // With no zero byte in the fill, a name or description that the add-in leaves unwritten fails in
  // bounded_text instead of passing as empty.
  name.fill('#');
  description.fill('#');
  get_parameter_description(&function, &param, name.data(), description.data());
  return {bounded_text(name.data(), "parameter name"), bounded_text(description.data(), "parameter description")};
}

std::uint16_t test_host::start(std::uint16_t lang) {
  language(lang);
  const std::uint16_t n = count();
  read_catalogue(n);
  return n;
}

void test_host::read_catalogue(std::uint16_t n) {
  // While this list is empty, call() skips its catalogue checks; once filled, each worksheet call
  // is held against it.
  functions_.clear();
  for (std::uint16_t i = 0; i < n; ++i) {
    function_entry f;
    host_buffer export_name, display_name;
    export_name.fill('?');
    display_name.fill('?');
    f.types.fill(type_unset);
    // The entry point takes its number by pointer, so it gets a copy and cannot disturb the loop
    // counter.
    std::uint16_t number = i;
    std::uint16_t params = 0xBEEF;
    get_function_data(&number, export_name.data(), &params, f.types.data(), display_name.data());
    f.number = i;
    f.count = params;
    f.export_name = bounded_text(export_name.data(), "export name");
    f.display_name = bounded_text(display_name.data(), "display name");
    // The upper bound is inclusive: a count of 3 asks for 0, 1, 2 and then 3, the one past the
    // last argument. The second limit stops a wild count, such as the untouched 0xBEEF, after 17
    // queries.
    for (std::uint16_t k = 0; k <= params && k <= host_max_params; ++k) f.params.push_back(parameter(i, k));
    f.address = f.export_name.empty() ? nullptr : symbol(f.export_name.c_str());
    functions_.push_back(std::move(f));
  }
}

// The pointer returned refers into functions_, so the next read_catalogue() invalidates it. A
// linear search; of equal names the first wins.
const function_entry *test_host::find(std::string_view export_name) const {
  for (const auto &f : functions_)
    if (f.export_name == export_name) return &f;
  return nullptr;
}

void test_host::call(std::string_view export_name, std::int32_t result_type, void *result,
                     const std::vector<cell> &args) {
  const std::string name(export_name);
  // One of the 16 slots belongs to the result, which leaves room for 15 arguments.
  if (args.size() + 1 > host_max_params) throw std::logic_error(name + ": too many arguments");
  void *fn = symbol(name.c_str());
  if (fn == nullptr) throw std::logic_error(name + ": not exported");
  if (!functions_.empty()) {
    const function_entry *f = find(export_name);
    if (f == nullptr) throw std::logic_error(name + ": not in the catalogue");
    // The catalogue's count includes the result: two argument cells need a count of 3. In the type
    // list entry 0 is likewise the result, and argument k sits at k + 1.
    if (f->count != args.size() + 1) throw std::logic_error(name + ": wrong number of arguments");
    if (f->types[0] != result_type) throw std::logic_error(name + ": wrong result type");
    for (std::size_t k = 0; k < args.size(); ++k)
      if (f->types[k + 1] != (args[k].is_text() ? type_text : type_number))
        throw std::logic_error(name + ": argument " + std::to_string(k + 1) + " has the wrong type");
  }

  // These arrays own the storage that p points into and live until the call returns. The function
  // gets pointers to copies, so whatever it writes there leaves the caller's cells unchanged.
  std::array<double, host_max_params> numbers{};
  std::array<host_buffer, host_max_params> texts;
  std::array<void *, host_max_params> p{};
  p[0] = result;
  for (std::size_t k = 0; k < args.size(); ++k) {
    if (args[k].is_text()) {
      const std::string &s = args[k].text();
      // 255 bytes still fit with their terminator; 256 do not.
      if (s.size() >= host_buffer_size) throw std::length_error(name + ": text argument too long for the host");
      texts[k].fill(text_padding_);
      std::memcpy(texts[k].data(), s.data(), s.size());
      texts[k][s.size()] = 0;
      p[k + 1] = texts[k].data();
    } else {
      numbers[k] = args[k].number();
      p[k + 1] = &numbers[k];
    }
  }
  // Passes the argument count without the result; invoke adds that pointer itself.
  invoke(fn, p.data(), args.size(), std::make_index_sequence<host_max_params>{});
}

double test_host::number(std::string_view export_name, const std::vector<cell> &args) {
  double result = unwritten_result;
  call(export_name, type_number, &result, args);
  return result;
}

host_buffer test_host::text_buffer(std::string_view export_name, const std::vector<cell> &args) {
  host_buffer result;
  result.fill(result_fill_);
  call(export_name, type_text, result.data(), args);
  return result;
}

std::string test_host::text(std::string_view export_name, const std::vector<cell> &args) {
  // Goes through text_buffer so that the fill is in place: a function that forgets its terminator
  // then shows up in bounded_text.
  const host_buffer result = text_buffer(export_name, args);
  return bounded_text(result.data(), std::string(export_name).c_str());
}

}  // namespace skyvane::test
