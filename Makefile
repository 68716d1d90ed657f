# The two commands of the README: `make run` and `make test`. Both install what
# the machine lacks first (Debian 12, apt-get through sudo when not root).
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
VARIANT ?= bike
ARGS ?=

.PHONY: deps build run test test-fast test-asan bench install clean

deps:
	@./scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/redline --variant $(VARIANT) $(ARGS)

# The whole suite: the normal build, then the unit tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer.
test: test-fast test-asan

test-fast: build
	cd $(BUILD) && SDL_AUDIODRIVER=dummy ctest -j $(JOBS) --output-on-failure --timeout 300

test-asan: deps
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DREDLINE_SANITIZE=ON -DREDLINE_GAME=OFF >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && SDL_AUDIODRIVER=dummy UBSAN_OPTIONS=print_stacktrace=1 ctest -j $(JOBS) --output-on-failure --timeout 300

# The game, its desktop entries, icons and metadata under PREFIX.
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

bench: build
	./$(BUILD)/bench/redline_bench

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
