# make run   - install what is missing, build, make the pictures and sounds, start the program
# make test  - install what is missing, build, run every test headless (plain and sanitized builds)
# make bench - the benchmark suite on a release build
JOBS ?= $(shell nproc)
BUILD := build
ASAN := build/asan
RELEASE := build/release
# No session bus for the tests and benchmarks: they measure the program, not D-Bus looking
# for a bus to launch.
CTEST_ENV := QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/kelvaro-no-bus

.PHONY: all deps configure build run test test-plain test-asan bench format clean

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

test-plain: build
	mkdir -p $(BUILD)/snapshots
	cd $(BUILD) && $(CTEST_ENV) ctest -j $(JOBS) --output-on-failure

$(ASAN)/CMakeCache.txt: | deps
	cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DKV_SANITIZE=ON

test-asan: deps $(ASAN)/CMakeCache.txt
	cmake --build $(ASAN) -j $(JOBS)
	cd $(ASAN) && $(CTEST_ENV) ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp UBSAN_OPTIONS=print_stacktrace=1 ctest -j $(JOBS) --output-on-failure

test: deps
	$(MAKE) test-plain
	$(MAKE) test-asan

$(RELEASE)/CMakeCache.txt: | deps
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DKV_TESTS=OFF -DKV_BENCH=ON

bench: deps $(RELEASE)/CMakeCache.txt
	cmake --build $(RELEASE) -j $(JOBS) --target kv_bench
	cd $(RELEASE) && $(CTEST_ENV) ./bench/kv_bench

format:
	find src tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build
