# make run   - install what is missing, build, make the pictures and sounds, start the program
# make test  - install what is missing, build, run every test headless (plain and sanitized builds)
# make bench - the benchmark suite on a release build (BENCH_FILTER=regex picks benchmarks)
# make bench-compare BASE=<rev> - this tree's benchmarks against another commit's, interleaved
JOBS ?= $(shell nproc)
SHELL := /bin/bash
BUILD := build
ASAN := build/asan
RELEASE := build/release
# No session bus for the tests and benchmarks: they measure the program, not D-Bus looking
# for a bus to launch.
CTEST_ENV := QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/kelvaro-no-bus

.PHONY: all deps configure build run test test-plain test-asan bench bench-compare format clean

all: build

deps:
	@./scripts/install-deps

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The program and its pictures and sounds only: the tests are built by `make test`.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target kelvaro assets
	cd $(BUILD)/work && ../kelvaro

ASAN_ENV := ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	UBSAN_OPTIONS=print_stacktrace=1

$(ASAN)/CMakeCache.txt: | deps
	cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DKV_SANITIZE=ON

# One tree at a time: `make test-plain` builds and tests build/, `make test-asan` build/asan.
test-plain: build
	mkdir -p $(BUILD)/snapshots
	cd $(BUILD) && $(CTEST_ENV) ctest -j $(JOBS) --output-on-failure

test-asan: deps $(ASAN)/CMakeCache.txt
	cmake --build $(ASAN) -j $(JOBS)
	cd $(ASAN) && $(CTEST_ENV) $(ASAN_ENV) ctest -j $(JOBS) --output-on-failure

# Both trees at once: their builds share one pool of $(JOBS) jobs (the sub-makes share the
# jobserver), and each tree's tests start as soon as that tree is built, while the other may
# still compile. -k runs every part even when one fails; the run fails if any part does. Each
# recipe's output is printed whole when it ends, so the parts do not interleave line by line.
test: deps
	$(MAKE) --no-print-directory -j $(JOBS) -k -O test-parts

.PHONY: test-parts parts-plain-build parts-asan-build parts-plain-test parts-asan-test
test-parts: parts-plain-test parts-asan-test
	@echo "make test: plain and sanitized tests passed"

# Each line of a tree's build is marked with the tree. A tree configured for another generator
# builds with its own pool.
SHARED_POOL = +set -o pipefail; if [ -f $(1)/Makefile ]; then \
	$(MAKE) --no-print-directory -C $(1) all 2>&1 | sed -u 's|^|$(2): |'; \
	else cmake --build $(1) -j $(JOBS) 2>&1 | sed -u 's|^|$(2): |'; fi

parts-plain-build: $(BUILD)/CMakeCache.txt
	$(call SHARED_POOL,$(BUILD),plain)

parts-asan-build: $(ASAN)/CMakeCache.txt
	$(call SHARED_POOL,$(ASAN),asan)

parts-plain-test: parts-plain-build
	mkdir -p $(BUILD)/snapshots
	cd $(BUILD) && $(CTEST_ENV) ctest -j $(JOBS) --output-on-failure

parts-asan-test: parts-asan-build
	cd $(ASAN) && $(CTEST_ENV) $(ASAN_ENV) ctest -j $(JOBS) --output-on-failure

$(RELEASE)/CMakeCache.txt: | deps
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DKV_TESTS=OFF -DKV_BENCH=ON

bench: deps $(RELEASE)/CMakeCache.txt
	CCACHE_BASEDIR=$(CURDIR) cmake --build $(RELEASE) -j $(JOBS) --target kv_bench
	cd $(RELEASE) && $(CTEST_ENV) ./bench/kv_bench $(if $(BENCH_FILTER),--benchmark_filter='$(BENCH_FILTER)')

# Builds BASE's release tree in build/bench-base/<commit> and runs both benchmark programs in
# turn; BENCH_FILTER, BENCH_ROUNDS (10) and BENCH_MIN_TIME (0.1 s) pass through. See the README.
bench-compare: deps
	@test -n "$(BASE)" || { echo "usage: make bench-compare BASE=<rev> [BENCH_FILTER=regex] [BENCH_ROUNDS=n]" >&2; exit 2; }
	JOBS=$(JOBS) python3 scripts/bench_compare.py '$(BASE)' --filter '$(BENCH_FILTER)'

format:
	find src tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build
