#!/usr/bin/env bash
# Installs the built game and packages it, and checks both as a user and as
# Debian's tools would:
#  - a source install into a temporary prefix: the files and their modes, the
#    desktop entry and metainfo, the command started from / in its data folder;
#  - the .deb: lintian with no error and no warning, Depends, the file list and
#    modes, a stripped and hardened program with its symbols in -dbgsym, the
#    manual page;
#  - the .deb unpacked into a temporary root: the game started from its
#    desktop entry (Exec and Path) in a real X server, showing food with no
#    error report, its window's class named by the entry; the command line
#    (--help, --version, a wrong option) with no display and in the X server;
#    the metainfo's screenshot taken again from it.
# Usage: install_test.sh BUILD_DIR CLOSE_WINDOW SOURCE_DIR VERSION RUNTIME_PACKAGES
set -euo pipefail
# fail, poll, the temporary folder `work` and the main window's title and places.
# shellcheck source=tests/e2e/common.sh
source "$(dirname "$0")/../e2e/common.sh"

app=io.github.quillbar.Quillbar
title="^$main_title\$"

# Lists the files under ROOT as "MODE PATH", and fails on any folder that is
# not drwxr-xr-x.
modes() {
    local bad
    bad=$(find "$1" -mindepth 1 -type d ! -perm 755 -printf '%M %P\n')
    [[ -z $bad ]] || fail "folders with a mode other than 755: $bad"
    find "$1" ! -type d -printf '%M %P\n' | sort -k2
}

# Waits for the game's main window and prints its id.
main_window() {
    timeout 20 xdotool search --sync --onlyvisible --name "$title" | head -n 1
}

# Runs inside an X server: starts COMMAND with the working folder START, checks
# that the game runs in DATA_DIR, that Start shows food and no error report,
# and that its WM_CLASS is WM_CLASS; closes it and expects exit code 0.
play() {
    local command=$1 start=$2 data_dir=$3 wm_class=$4
    (cd "$start" && exec "$command") &
    local pid=$!
    pids+=("$pid")
    local window
    window=$(main_window) || fail "no main window from $command"
    [[ $(readlink "/proc/$pid/cwd") == "$data_dir" ]] || fail "the game does not run in $data_dir"
    xprop -id "$window" WM_CLASS | grep "\"$wm_class\"\$" >/dev/null ||
        fail "window class is not $wm_class: $(xprop -id "$window" WM_CLASS)"
    poll 10 at_its_place "$window" "$main_place" || fail "the main window is not at its place"
    click_in_main "${start_button[@]}"
    # A game's one rabbit lands under the new snake about once in 125
    # starts (the clock seeds the game), and then none shows: start again.
    if ! poll 10 food_shows; then
        click_in_main "${start_button[@]}"
        poll 10 food_shows || fail "no food picture on the board"
    fi
    "$close_window" "$window"
    ends_with_code_0 "$pid"
}

# Whether food shows on the main window's board (its client area at X, Y),
# with no error report open.
food_shows() {
    if xdotool search --onlyvisible --name '^Quillbar$' >/dev/null; then
        fail "an error report opened after Start"
    fi
    import -window root "$work/shot.png"
    # The rabbit's cream ground shows wherever food lies on the board.
    local cream
    cream=$(convert "$work/shot.png" -crop "560x580+$((X + 3))+$((Y + 30))" +repage \
        -fill black +opaque 'rgb(255,244,220)' -fill white -opaque 'rgb(255,244,220)' \
        -format '%[fx:round(mean*w*h)]' info:)
    ((cream > 0))
}

# Runs the command with each case's arguments (at most 10 s each) and checks
# its exit code, the first line of the stream it writes to, and that no
# window is open afterwards. A case is "CODE|STREAM|FIRST-LINE|ARGUMENTS".
check_command_line() {
    local command=$1 case expected stream pattern args status out
    local command_line_cases=(
        "0|out|^Usage: quillbar \[options\]\$|--help"
        "0|out|^Usage: quillbar|-h"
        "0|out|^quillbar $version\$|--version"
        "0|out|^quillbar $version\$|-v"
        "0|out|^quillbar $version\$|-platform xcb -style Fusion -reverse --version"
        "0|out|^Usage: quillbar|--platform=offscreen -qwindowtitle Snakes --help"
        "2|err|^quillbar: Unknown option 'no-such-option'\.\$|--no-such-option"
        "2|err|^quillbar: Unknown option 'x'\.\$|-x"
        "2|err|^quillbar: Unexpected argument 'Rabbit.bmp'\.\$|Rabbit.bmp"
    )
    for case in "${command_line_cases[@]}"; do
        IFS='|' read -r expected stream pattern args <<<"$case"
        status=0
        # shellcheck disable=SC2086  # the arguments are split on purpose
        timeout 10 "$command" $args >"$work/out" 2>"$work/err" || status=$?
        [[ $status == "$expected" ]] || fail "quillbar $args: exit code $status, not $expected"
        out=$work/$stream
        head -n 1 "$out" | grep -E "$pattern" >/dev/null || fail "quillbar $args: first line '$(head -n 1 "$out")'"
        if ((expected == 2)); then
            grep -q '^Usage: quillbar' "$work/err" || fail "quillbar $args: no usage after the error"
            [[ ! -s $work/out ]] || fail "quillbar $args: wrote to standard output"
        else
            [[ ! -s $work/err ]] || fail "quillbar $args: wrote an error: $(cat "$work/err")"
        fi
        if [[ -n ${DISPLAY:-} ]] && xdotool search --name 'Quillbar' >/dev/null; then
            fail "quillbar $args: a window is open"
        fi
    done
}

# The part that runs in an X server (the script calls itself under xvfb-run).
if [[ ${1:-} == --in-x ]]; then
    export QT_QPA_PLATFORM=xcb  # a real X window, whatever the caller set
    play "$prefix/bin/quillbar" / "$prefix/share/quillbar" Quillbar

    # From the desktop entry, as a menu starts it: its Exec in its Path, with
    # the package's folders on the PATH.
    entry=$root/usr/share/applications/$app.desktop
    exec_line=$(sed -n 's/^Exec=//p' "$entry")
    path_line=$(sed -n 's/^Path=//p' "$entry")
    wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
    [[ $exec_line == /usr/games/quillbar && $path_line == /usr/share/games/quillbar ]] ||
        fail "desktop entry: Exec=$exec_line Path=$path_line"
    play "$root$exec_line" "$root$path_line" "$root$path_line" "$wm_class"

    check_command_line "$root/usr/games/quillbar"

    # Qt's own options still reach Qt: the X display named on the command line.
    display=$DISPLAY
    (unset DISPLAY && exec "$root/usr/games/quillbar" -display "$display") &
    pid=$!
    pids+=("$pid")
    window=$(main_window) || fail "no window with -display"
    "$close_window" "$window"
    ends_with_code_0 "$pid"
    echo "started from / and from the desktop entry; command line answered in X"
    exit 0
fi

build=$(realpath "$1")
close_window=$(realpath "$2")
source_dir=$(realpath "$3")
version=$4
IFS=',' read -r -a runtime_packages <<<"$5"
prefix=$work/prefix
root=$work/root
# For the part in the X server, which has its own temporary folder.
export prefix root close_window version

# A source install into a prefix other than /usr keeps the usual layout.
cmake --install "$build" --prefix "$prefix" >/dev/null
modes "$prefix" >"$work/installed"
diff -u - "$work/installed" <<EOF || fail "files or modes of the source install"
-rwxr-xr-x bin/quillbar
-rwxr-xr-x libexec/quillbar/quillbar
-rw-r--r-- share/applications/$app.desktop
-rw-r--r-- share/doc/quillbar/changelog.Debian.gz
-rw-r--r-- share/doc/quillbar/copyright
-rw-r--r-- share/icons/hicolor/128x128/apps/$app.png
-rw-r--r-- share/icons/hicolor/16x16/apps/$app.png
-rw-r--r-- share/icons/hicolor/256x256/apps/$app.png
-rw-r--r-- share/icons/hicolor/32x32/apps/$app.png
-rw-r--r-- share/icons/hicolor/48x48/apps/$app.png
-rw-r--r-- share/icons/hicolor/64x64/apps/$app.png
-rw-r--r-- share/icons/hicolor/scalable/apps/$app.svg
-rw-r--r-- share/man/man6/quillbar.6.gz
-rw-r--r-- share/metainfo/$app.metainfo.xml
-rw-r--r-- share/quillbar/Poison.bmp
-rw-r--r-- share/quillbar/Rabbit.bmp
-rw-r--r-- share/quillbar/eat.wav
-rw-r--r-- share/quillbar/ouch.wav
EOF
desktop-file-validate "$prefix/share/applications/$app.desktop"
grep -qx "Exec=$prefix/bin/quillbar" "$prefix/share/applications/$app.desktop" ||
    fail "the desktop entry's Exec is not the command"
grep -qx "Path=$prefix/share/quillbar" "$prefix/share/applications/$app.desktop" ||
    fail "the desktop entry's Path is not the data folder"
zgrep -qF "$prefix/share/quillbar" "$prefix/share/man/man6/quillbar.6.gz" ||
    fail "the manual page does not name the data folder"

# The package.
(cd "$build" && cpack -G DEB -B "$work/deb" >/dev/null)
deb=$(echo "$work/deb/quillbar_$version-1_"*.deb)
ddeb=$(echo "$work/deb/quillbar-dbgsym_$version-1_"*.ddeb)
[[ -f $deb && -f $ddeb ]] || fail "cpack wrote $(ls "$work/deb")"
lintian --info "$deb" "$ddeb" >"$work/lintian" 2>"$work/lintian.err" || true
if grep -E '^[EWX]: ' "$work/lintian"; then
    cat "$work/lintian" >&2
    fail "lintian has errors or warnings"
fi
grep -q '^[IP]: ' "$work/lintian" && grep '^[IP]: ' "$work/lintian"
grep -v 'root privileges' "$work/lintian.err" >&2 && fail "lintian did not run cleanly"

[[ $(dpkg-deb -f "$deb" Section) == games ]] || fail "not in section games"
depends=$(dpkg-deb -f "$deb" Depends)
for package in "${runtime_packages[@]}" libc6 libqt6core6 libqt6gui6 libqt6widgets6; do
    [[ ", $depends," == *", $package"[\ ,]* ]] || fail "the .deb does not depend on $package: $depends"
done
echo "Depends: $depends"

dpkg-deb -x "$deb" "$root"
modes "$root" >"$work/packaged"
diff -u - "$work/packaged" <<EOF || fail "files or modes of the .deb"
-rwxr-xr-x usr/games/quillbar
-rwxr-xr-x usr/libexec/quillbar/quillbar
-rw-r--r-- usr/share/applications/$app.desktop
-rw-r--r-- usr/share/doc/quillbar/changelog.Debian.gz
-rw-r--r-- usr/share/doc/quillbar/copyright
-rw-r--r-- usr/share/games/quillbar/Poison.bmp
-rw-r--r-- usr/share/games/quillbar/Rabbit.bmp
-rw-r--r-- usr/share/games/quillbar/eat.wav
-rw-r--r-- usr/share/games/quillbar/ouch.wav
-rw-r--r-- usr/share/icons/hicolor/128x128/apps/$app.png
-rw-r--r-- usr/share/icons/hicolor/16x16/apps/$app.png
-rw-r--r-- usr/share/icons/hicolor/256x256/apps/$app.png
-rw-r--r-- usr/share/icons/hicolor/32x32/apps/$app.png
-rw-r--r-- usr/share/icons/hicolor/48x48/apps/$app.png
-rw-r--r-- usr/share/icons/hicolor/64x64/apps/$app.png
-rw-r--r-- usr/share/icons/hicolor/scalable/apps/$app.svg
-rw-r--r-- usr/share/lintian/overrides/quillbar
-rw-r--r-- usr/share/man/man6/quillbar.6.gz
-rw-r--r-- usr/share/metainfo/$app.metainfo.xml
EOF
[[ -z $(dpkg-deb -c "$deb" | awk '$2 != "root/root"') ]] || fail "files not owned by root"

# The program: stripped, its symbols in -dbgsym under its build id, and
# built with Debian's hardening (PIE, full RELRO, stack protector).
program=$root/usr/libexec/quillbar/quillbar
file "$program" | grep ', stripped' >/dev/null || fail "the program is not stripped"
build_id=$(readelf -n "$program" | sed -n 's/.*Build ID: //p')
dpkg-deb -c "$ddeb" | grep "usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug" >/dev/null ||
    fail "the -dbgsym package has no symbols for build id $build_id"
readelf -h "$program" | grep 'Type:.*DYN' >/dev/null || fail "the program is not position-independent"
readelf -d "$program" | grep 'BIND_NOW' >/dev/null || fail "the program is not linked with -z now"
readelf -lW "$program" | grep GNU_RELRO >/dev/null || fail "the program is not linked with -z relro"
readelf --dyn-syms -W "$program" | grep __stack_chk_fail >/dev/null || fail "no stack protector"

# The manual page formats with no warning and names itself for whatis.
manual=$root/usr/share/man/man6/quillbar.6.gz
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$manual" 2>&1 >/dev/null)
[[ -z $warnings ]] || fail "the manual page has warnings: $warnings"
lexgrog "$manual" | grep 'quillbar - snake game' >/dev/null || fail "lexgrog: $(lexgrog "$manual")"
zgrep -qF /usr/share/games/quillbar "$manual" || fail "the manual page does not name the data folder"

desktop-file-validate "$root/usr/share/applications/$app.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app.metainfo.xml" >/dev/null

# The command line with no display at all: nothing opens a window system.
(unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM && check_command_line "$root/usr/games/quillbar")

xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" --in-x

# The metainfo's screenshot, taken again from the packaged game: the same
# size as the one shipped, showing both snakes.
shot=$build/packaging/screenshot.png
bash "$source_dir/scripts/make-screenshot.sh" "$shot" "$root/usr/games/quillbar" >/dev/null 2>&1 ||
    fail "scripts/make-screenshot.sh failed"
[[ $(identify -format '%wx%h' "$shot") == $(identify -format '%wx%h' "$source_dir/packaging/screenshot.png") ]] ||
    fail "the screenshot's size differs from packaging/screenshot.png"
for colour in 'rgb(0,128,0)' 'rgb(128,128,0)'; do
    pixels=$(convert "$shot" -fill black +opaque "$colour" -fill white -opaque "$colour" \
        -format '%[fx:round(mean*w*h)]' info:)
    ((pixels >= 4 * 440)) || fail "the screenshot shows $pixels pixels of $colour, not a snake"
done

echo "installed, packaged (lintian clean), started and answered: $deb"
