# Thin wrapper over CMake. `make run` and `make test` install whatever Debian
# packages are missing, configure, build, and then run the program or the tests.

BUILD      ?= build
SAN_BUILD  ?= build-san
BENCH_BUILD ?= build-bench
WEB_BUILD  ?= build-web
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_ARGS ?=
PREFIX     ?= /usr/local
DESTDIR    ?=
CLANG_FORMAT ?= clang-format

.PHONY: all deps configure build run test test-sanitize bench web install package format format-check clean

all: build

deps:
	@sh scripts/install-deps.sh

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_ARGS)

configure: $(BUILD)/build.ninja

build: deps configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/diathlasi

# The page's tests (in ctest) build the page themselves and need the desktop
# program to compare with.
test: build web
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The lesson in a browser: one HTML file with the core compiled to WebAssembly
# inside it. The core's sources are compiled as they are, with the same
# floating-point rules as the desktop. Debian's emscripten finds its
# JavaScript tools (acorn) under /usr/share/nodejs.
WEB_CORE = $(wildcard src/model/*.cpp src/surface/core/*.cpp) web/bindings.cpp
WEB_CORE_DEPS = $(WEB_CORE) $(wildcard src/model/*.h src/surface/core/*.h)
WEB_FLAGS = -std=c++20 -O2 -ffp-contract=off -Wall -Wextra -Isrc -I. \
	-sSINGLE_FILE=1 -sMODULARIZE=1 -sEXPORT_NAME=Diathlasi -sENVIRONMENT=web \
	-sALLOW_MEMORY_GROWTH=1 -sEXPORTED_RUNTIME_METHODS=cwrap,UTF8ToString -sFILESYSTEM=0

web: $(WEB_BUILD)/diathlasi.html

$(WEB_BUILD)/diathlasi.js: $(WEB_CORE_DEPS) | deps
	@mkdir -p $(WEB_BUILD)
	NODE_PATH=/usr/share/nodejs em++ $(WEB_FLAGS) $(WEB_CORE) -o $@

$(WEB_BUILD)/diathlasi.html: $(WEB_BUILD)/diathlasi.js web/index.html web/style.css web/app.js web/inline.py
	python3 web/inline.py web/index.html web/style.css $(WEB_BUILD)/diathlasi.js web/app.js $@
	@echo "$@: $$(wc -c < $@) bytes"

# The same tests, built and run under AddressSanitizer and UndefinedBehaviorSanitizer.
# tests/lsan.supp passes over the one buffer the D-Bus library never frees
# (Qt opens D-Bus on a desktop); any other leak fails.
LSAN_SUPPRESSIONS = $(CURDIR)/tests/lsan.supp
test-sanitize: deps
	@test -f $(SAN_BUILD)/build.ninja || cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDIATHLASI_SANITIZE=ON
	cmake --build $(SAN_BUILD) -j $(JOBS)
	cd $(SAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(LSAN_SUPPRESSIONS) \
		UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# `make install PREFIX=/usr DESTDIR=/tmp/stage` stages an install; plain
# `make install` puts the program under /usr/local.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# A Debian package in $(BUILD)/ (dpkg-shlibdeps, from dpkg-dev, finds the library dependencies).
package: build
	@command -v dpkg-shlibdeps >/dev/null || { echo "make package needs dpkg-shlibdeps: apt-get install dpkg-dev" >&2; exit 1; }
	cd $(BUILD) && cpack -G DEB

bench: deps
	@test -f $(BENCH_BUILD)/build.ninja || cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DDIATHLASI_BENCH=ON -DDIATHLASI_TESTS=OFF
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	cmake --build $(BENCH_BUILD) --target run_benchmarks
	$(MAKE) web
	node bench/page_bench.mjs $(WEB_BUILD)/diathlasi.html

# Every C++ file under src/, tests/ and bench/, in the style of .clang-format.
FORMAT_FILES = $(shell find src tests bench -name '*.cpp' -o -name '*.h' | sort)

format: deps
	$(CLANG_FORMAT) -i $(FORMAT_FILES)

format-check: deps
	$(CLANG_FORMAT) --dry-run --Werror $(FORMAT_FILES)

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(BENCH_BUILD) $(WEB_BUILD)
