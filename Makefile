# Two entry points for a fresh Debian 12 machine: `make run` and `make test`.
# `make fuzz FUZZ_SECONDS=n` runs every fuzz target at once, n seconds each.
JOBS ?= $(shell nproc)
GEN := -G Ninja
export ASAN_OPTIONS ?= detect_leaks=1:abort_on_error=0:strict_string_checks=1
export LSAN_OPTIONS ?= suppressions=$(CURDIR)/cmake/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS ?= print_stacktrace=1:halt_on_error=1

.PHONY: setup run test screens bench fuzz fuzz-build format clean

setup:
	@bash scripts/setup.sh

run: setup
	cmake -S . -B build/release $(GEN) -DCMAKE_BUILD_TYPE=Release -DZUVO_TESTS=OFF
	cmake --build build/release -j$(JOBS)
	bash scripts/run.sh build/release

test: setup
	cmake -S . -B build/debug $(GEN) -DCMAKE_BUILD_TYPE=Debug -DZUVO_SANITIZE=ON
	cmake --build build/debug -j$(JOBS)
	ZUVO_JOBS=$(JOBS) bash scripts/shipped.sh build/debug
	$(MAKE) --no-print-directory fuzz-build
	cd build/debug && env -u ZUVO_SCREENS_DIR QT_QPA_PLATFORM=offscreen TZ=Asia/Tehran ctest --output-on-failure -j$(JOBS)

# The screens of the `make test` build, rendered to build/screens/<name>-<width>.png.
screens: setup
	cmake -S . -B build/debug $(GEN) -DCMAKE_BUILD_TYPE=Debug -DZUVO_SANITIZE=ON
	cmake --build build/debug -j$(JOBS)
	rm -rf build/screens && mkdir -p build/screens
	cd build/debug && ZUVO_SCREENS_DIR=$(CURDIR)/build/screens QT_QPA_PLATFORM=offscreen TZ=Asia/Tehran ctest -L screens --output-on-failure -j$(JOBS)

bench: setup
	cmake -S . -B build/bench $(GEN) -DCMAKE_BUILD_TYPE=Release -DZUVO_BENCH=ON -DZUVO_TESTS=OFF
	cmake --build build/bench -j$(JOBS)
	bash scripts/bench.sh build/bench

# The fuzz targets with clang, built (not run) by `make test` too so that they keep building.
fuzz-build: setup
	cmake -S . -B build/fuzz $(GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
	  -DCMAKE_CXX_COMPILER=clang++ -DZUVO_FUZZ=ON -DZUVO_TESTS=OFF
	cmake --build build/fuzz --target fuzz_all -j$(JOBS)

fuzz: fuzz-build
	bash scripts/fuzz.sh build/fuzz $(or $(FUZZ_SECONDS),60)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
