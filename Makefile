# The two commands of the README: `make run` and `make test`. Both install what
# the machine lacks first (Debian 12, apt-get through sudo when not root).
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
VARIANT ?= bike
ARGS ?=
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 600

.PHONY: deps build build-game run test test-fast test-together test-asan bench install deb fuzz clean

deps:
	@./scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

# The game alone, with its icons and manual page: no tests, no benchmarks.
build-game: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target redline redline_icons redline_docs

run: build-game
	./$(BUILD)/redline --variant $(VARIANT) $(ARGS)

# The whole suite: the normal build, the same tests again with each program as
# one process in a shuffled order (state left behind by one test shows there),
# then the unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
test: test-fast test-together test-asan

test-fast: build
	cd $(BUILD) && SDL_AUDIODRIVER=dummy ctest -j $(JOBS) --output-on-failure --timeout 300

test-together: build
	./scripts/test_together.sh $(BUILD) $(JOBS)

test-asan: deps
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DREDLINE_SANITIZE=ON -DREDLINE_GAME=OFF >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && SDL_AUDIODRIVER=dummy UBSAN_OPTIONS=print_stacktrace=1 ctest -j $(JOBS) --output-on-failure --timeout 300

# The game, its desktop entries, icons and metadata under PREFIX.
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package: $(BUILD)/redline_VERSION-1_ARCH.deb, for
# `sudo apt install ./$(BUILD)/redline_*.deb`.
deb: build-game
	cd $(BUILD) && cpack -G DEB

bench: build
	./$(BUILD)/bench/redline_bench

# The fuzz targets under libFuzzer, FUZZ_SECONDS each (make fuzz FUZZ_SECONDS=3600).
# What they find is kept in $(FUZZ_BUILD)/corpus; crashes in $(FUZZ_BUILD)/artifacts.
FUZZ_TARGETS = options script store_rows sheets image catalogue
fuzz:
	@./scripts/install-deps.sh --fuzz
	@cmake -S fuzz -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_C_COMPILER=clang-14 >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@mkdir -p $(FUZZ_BUILD)/artifacts
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$t; \
	  echo "== fuzz_$$t for $(FUZZ_SECONDS) s"; \
	  ./$(FUZZ_BUILD)/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -max_len=4096 -close_fd_mask=3 \
	    -print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD)/artifacts/$$t- \
	    $(FUZZ_BUILD)/corpus/$$t fuzz/corpus/$$t > $(FUZZ_BUILD)/$$t.log 2>&1; rc=$$?; \
	  grep -E "^Done|ERROR|SUMMARY|artifact" $(FUZZ_BUILD)/$$t.log; [ $$rc -eq 0 ] || exit $$rc; \
	done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
