# The floating-point options of every build of the product's sources (the main
# build and fuzz/). The library computes in x87 extended precision where it
# matters and relies on IEEE semantics and the sticky exception flags: no
# fast-math of any kind, no fused multiply-add, and the compiler must assume the
# rounding mode and the flags can be read.
add_compile_options(-frounding-math -ffp-contract=off -fno-fast-math)
