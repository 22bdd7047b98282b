#!/usr/bin/env bash
# Checks what the set-up of ./play and ./test says: the tests that fail with their output and the summary as CTest
# prints it, with why each skipped test was skipped; what the compiler says; why installing failed; what to do without
# sudo. Usage: Setup.sh PROJECT FOLDER
set -uo pipefail
project=$1 folder=$2
rm -rf "$folder" && mkdir -p "$folder" || exit 1
cd "$folder" || exit 1
source "$project/tools/setup.sh"
failures=0

# expect NAME FILE TEXT...: FILE holds each TEXT as a line of its own, or not at all where TEXT begins with "!".
expect() {
    local name=$1 file=$2 text
    shift 2
    for text in "$@"; do
        if [[ $text == !* ]]; then
            ! grep -qF -- "${text#!}" "$file" && continue
            echo "$name said \"${text#!}\""
        else
            grep -qxF -- "$text" "$file" && continue
            echo "$name did not say \"$text\""
        fi
        sed 's/^/    /' "$file"
        failures=$((failures + 1))
    done
}

# matches NAME FILE PATTERN: a line of FILE matches the extended PATTERN.
matches() {
    grep -qE -- "$3" "$2" && return 0
    echo "$1 said nothing like \"$3\""
    sed 's/^/    /' "$2"
    failures=$((failures + 1))
}

# A project of five tests, run by the CTest of this machine. GoogleTest names a test of a parameter with spaces.
mkdir tests
cat >tests/CMakeLists.txt <<'EOF'
cmake_minimum_required(VERSION 3.25)
project(Tests NONE)
enable_testing()
add_test(NAME Passes COMMAND sh -c "echo all is well")
add_test(NAME Fails COMMAND sh -c "echo what went wrong; exit 1")
add_test(NAME ShellSkip COMMAND sh -c "echo looking for a disk; echo there is no loop device here; exit 77")
set_tests_properties(ShellSkip PROPERTIES SKIP_RETURN_CODE 77)
add_test(NAME Suite.Skips COMMAND printf
         "[ RUN      ] Suite.Skips\nSuite.cpp:12: Skipped\nthe disk cannot be mounted\n\n[  SKIPPED ] Suite.Skips (0 ms)\n")
set_tests_properties(Suite.Skips PROPERTIES SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
add_test(NAME "Suite.Passes/0  # GetParam() = 0" COMMAND sh -c "echo also well")
EOF
cmake -G Ninja -S tests -B tests/build >cmake.log 2>&1 || { cat cmake.log; exit 1; }
ctest --test-dir tests/build --output-on-failure --parallel 2 >ctest.txt 2>&1
[ $? -ne 0 ] || { echo "CTest passed a failing test"; exit 1; }
test_progress tests/build <ctest.txt >tests.txt
matches "The tests" tests.txt '^ *[0-9]/5 Test #2: Fails \*\*\*Failed +[0-9.]+ sec$'
expect "The tests" tests.txt "what went wrong" \
    "!Passes" "!all is well" "!also well" "!Start" "!looking for a disk" \
    "	  3 - ShellSkip (Skipped): there is no loop device here" \
    "	  4 - Suite.Skips (Skipped): the disk cannot be mounted"
# Save for the reasons, the summary is CTest's own, since it is what tells a run that passed.
sed -n '/% tests passed/,$p' ctest.txt >summary.txt
sed -n '/% tests passed/,$p' tests.txt | sed 's/ (Skipped): .*/ (Skipped)/' | diff summary.txt - >/dev/null ||
    { echo "The summary changed" && diff summary.txt tests.txt; failures=$((failures + 1)); }

# What ninja says when it is not on a terminal: a status line for each step, and what the compiler says.
printf '%s\n' "${ninja_mark}1 3 Building CXX object a.o" "a.cpp:1:1: warning: unused" \
    "${ninja_mark}2 3 Linking CXX executable bin/bake" "FAILED: b.o" "ninja: build stopped: subcommand failed." |
    ninja_progress "the sanitized game and its tests" >ninja.txt
expect "The build" ninja.txt "Building the sanitized game and its tests: 3 steps" "a.cpp:1:1: warning: unused" "Baking art and sound" \
    "FAILED: b.o" "ninja: build stopped: subcommand failed." "!$ninja_mark"

# on_terminal OUTPUT COMMAND: runs the shell COMMAND on a terminal of its own, and leaves in OUTPUT.raw all that it
# wrote and in OUTPUT the lines that stay on the screen.
on_terminal() {
    script -q -e -c "$2" /dev/null </dev/null >"$1.raw" 2>&1
    sed -e 's/\r$//' -e 's/\x1b\[K//g' -e 's/.*\r//' -e '/^$/d' "$1.raw" >"$1"
}

# A cmake that configures, saying what it found, and builds in three steps with a status line for each, as ninja does.
# Before them ninja checks its own rules, which it tells as it starts; where UP_TO_DATE is set, it only bakes after that.
mkdir -p fakes
cat >fakes/cmake <<'EOF'
#!/bin/bash
if [ "$1" = --preset ]; then
    echo "-- Found ZLIB"
    exit 0
fi
step() {
    local status=${NINJA_STATUS:-[%f/%t] }
    status=${status//%f/$1}
    echo "${status//%t/$2}$3"
}
step 0 2 "Re-checking globbed directories..."
if [ -n "${UP_TO_DATE:-}" ]; then
    step 1 1 "cd /p && /p/bin/bake --content /p/content"
    exit 0
fi
step 1 3 "Building CXX object a.o"
echo "a.cpp:1:1: warning: unused"
step 2 3 "Linking CXX executable bin/bake"
step 3 3 "cd /p && /p/bin/bake --content /p/content"
EOF
chmod +x fakes/cmake
# Each build names what it makes, and says the same steps on a terminal as off one.
while read -r preset built what; do
    run="PATH='$PWD/fakes':\$PATH && source '$project/tools/setup.sh' && build $preset $built"
    rm -rf "$built" && bash -c "$run" </dev/null >build-off.txt 2>&1
    rm -rf "$built" && on_terminal build-on.txt "bash -c \"$run\""
    for where in off on; do
        expect "The build of $built $where a terminal" build-$where.txt "Configuring $what" \
            "Building $what: 3 steps" "a.cpp:1:1: warning: unused" "Baking art and sound" "!Found ZLIB" "!3/3"
    done
    diff build-off.txt build-on.txt >/dev/null || {
        echo "The build of $built said other steps on a terminal" && diff build-off.txt build-on.txt
        failures=$((failures + 1))
    }
    # The count of ninja's check of its rules is not the build's, so it is not drawn even for a moment, and once built, a
    # build that only checks and bakes says nothing.
    mkdir -p "$built" && : >"$built/build.ninja"
    on_terminal up-to-date.txt "bash -c \"export UP_TO_DATE=1 && $run\""
    if grep -q "of 2 steps" build-on.txt.raw || [ -s up-to-date.txt.raw ]; then
        echo "The build of $built drew the count of ninja's check of its rules. Building, then up to date:"
        cat -v build-on.txt.raw && echo && cat -v up-to-date.txt.raw && echo
        failures=$((failures + 1))
    fi
done <<'EOF'
optimised build the game and its tools
sanitized build/sanitized the sanitized game and its tests
EOF

# dpkg that runs out of room part way says so long before its end.
{
    echo "Unpacking libfirst (1.0) ..."
    # So many that they overflow a pipe, as a full disk can.
    for n in $(seq 1000); do
        echo "dpkg: error processing archive /var/cache/apt/archives/libbig${n}_1.0_amd64.deb (--unpack):"
        echo " cannot copy extracted data for './usr/lib/libbig$n.so': failed to write (No space left on device)"
    done
    for n in $(seq 500); do echo "Unpacking lib$n (1.0) ..."; done
    echo "Errors were encountered while processing:"
    for n in $(seq 8); do echo " /var/cache/apt/archives/lib${n}_1.0_amd64.deb"; done
    echo "E: Sub-process /usr/bin/dpkg returned an error code (1)"
} >packages.log
(
    set -euo pipefail
    show_apt_failure packages.log
) >failure.txt
expect "A failed install" failure.txt \
    "     cannot copy extracted data for './usr/lib/libbig1.so': failed to write (No space left on device)" \
    "    E: Sub-process /usr/bin/dpkg returned an error code (1)" "!lib400" "!libbig7_"

# apt that fails at once, on a lock that another apt holds or on a package that it does not know, says why in a line
# or two. Each line of a failure is shown once, and no heading stands without lines under it.
locked=("E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)"
    "E: Unable to acquire the dpkg frontend lock (/var/lib/dpkg/lock-frontend), is another process using it?")
printf '%s\n' "${locked[@]}" >locked.log
printf '%s\n' "W: Target Packages is configured multiple times" "E: Unable to locate package libnothere-dev" \
    >unknown.log
for log in locked unknown packages; do
    (
        set -euo pipefail
        show_apt_failure $log.log
    ) >$log-failure.txt
    awk '/^    / { if (said[$0]++) print "said twice: " $0; under = 1; next }
        { if (NR > 1 && !under) print "nothing under: " heading; heading = $0; under = 0 }
        END { if (!under) print "nothing under: " heading }' $log-failure.txt >$log-faults.txt
    [ ! -s $log-faults.txt ] ||
        { echo "A failed install ($log.log)" && cat $log-faults.txt $log-failure.txt; failures=$((failures + 1)); }
done
expect "A locked apt" locked-failure.txt "${locked[@]/#/    }"
expect "An unknown package" unknown-failure.txt "    E: Unable to locate package libnothere-dev"

# On a terminal, the line of progress is drawn again only when what it says changes: apt gives each share to a
# hundredth of a per cent.
{
    echo "step:updating the package lists"
    awk 'BEGIN {
        for (n = 0; n < 1500; n++) printf "dlstatus:%d:%.2f:Retrieving file %d\n", n, n / 15, n
        for (n = 0; n < 1500; n++) printf "pmstatus:lib%d:%.2f:Unpacking lib%d\n", n, n / 15, n }'
} >status.txt
on_terminal apt.txt "bash -c \"source '$project/tools/setup.sh' && apt_progress <'$PWD/status.txt'\""
sed 's/\r\x1b\[K/\n/g' apt.txt.raw | sed -e 's/\r$//' -e '/^$/d' >apt-draws.txt
expect "Installing" apt-draws.txt "Installing: updating the package lists" "Installing: downloading, 0%" \
    "Installing: downloading, 99%" "Installing: unpacking and setting up, 99%"
[ -z "$(uniq -d apt-draws.txt)" ] || {
    echo "Installing drew its line $(wc -l <apt-draws.txt) times for $(uniq apt-draws.txt | wc -l) texts"
    failures=$((failures + 1))
}

# Without sudo, and with a sudo that wants a password where there is no terminal, a user who is not root is told what
# root can run instead, with the packages that are missing.
printf '%s\n' "# Building" ccache cmake >packages.txt
mkdir -p bin
setsid=$(command -v setsid) bash=$(command -v bash)
for tool in cat grep printf realpath; do ln -sf "$(command -v $tool)" bin/; done
printf '#!/bin/sh\necho 1000\n' >bin/id
printf '#!/bin/sh\nexit 1\n' >bin/dpkg-query
chmod +x bin/id bin/dpkg-query
# Elsewhere than on Debian 12, nothing is installed.
install=install_packages
grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release || install="may_use_sudo ccache cmake"
PATH=$PWD/bin "$setsid" -w "$bash" -c "source '$project/tools/setup.sh'; $install" 2>no-sudo.txt
printf '#!/bin/sh\nexit 1\n' >bin/sudo && chmod +x bin/sudo
PATH=$PWD/bin "$setsid" -w "$bash" -c "source '$project/tools/setup.sh'; $install" 2>no-terminal.txt
setup=$(printf %q "$(realpath "$project/tools/setup.sh")")
for case in no-sudo no-terminal; do
    expect "Without sudo" $case.txt "    su -c $setup    # installs them and nothing else" \
        "    apt-get update && apt-get install --no-install-recommends ccache cmake"
done
matches "Without sudo" no-sudo.txt "^Installing needs root, but sudo is not installed\."
matches "Without a terminal" no-terminal.txt "^Installing needs root, but sudo wants a password and there is no terminal"

[ $failures -eq 0 ] || exit 1
echo "The set-up says what it does."
