#!/usr/bin/env bash
# Installs the built game into a temporary prefix, validates the desktop
# entry and the metainfo, starts the game through its launcher from / in a
# real X server, clicks Start and checks that the board shows its pictures
# with no error report; then builds the .deb and checks what it holds.
# Usage: install_test.sh BUILD_DIR CLOSE_WINDOW
set -euo pipefail
build=$(realpath "$1") close_window=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
app=io.github.quillbar.Quillbar

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/quillbar libexec/quillbar/quillbar share/quillbar/Rabbit.bmp \
    share/quillbar/Poison.bmp share/quillbar/eat.wav share/quillbar/ouch.wav \
    share/applications/$app.desktop share/metainfo/$app.metainfo.xml \
    share/icons/hicolor/48x48/apps/$app.png share/icons/hicolor/scalable/apps/$app.svg; do
    [[ -e $prefix/$file ]] || { echo "not installed: $file" >&2; exit 1; }
done
desktop-file-validate "$prefix/share/applications/$app.desktop"
grep -qx "Path=$prefix/share/quillbar" "$prefix/share/applications/$app.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$app.metainfo.xml"

cat > "$work/play.sh" <<PLAY
#!/usr/bin/env bash
set -euo pipefail
export QT_QPA_PLATFORM=xcb  # a real X window, whatever the caller set
cd /
"$prefix/bin/quillbar" &
pid=\$!
window=\$(xdotool search --sync --onlyvisible --name '^Quillbar By Venmaro\$' | head -n 1)
[[ \$(readlink /proc/\$pid/cwd) == "$prefix/share/quillbar" ]]
sleep 0.5
eval "\$(xdotool getwindowgeometry --shell "\$window")"
found=0
for attempt in 1 2 3; do
    xdotool mousemove --sync \$((X + 621)) \$((Y + 20 + 44)) click 1
    sleep 0.3
    if xdotool search --onlyvisible --name '^Quillbar\$' >/dev/null; then
        echo "an error report opened after Start" >&2
        exit 1
    fi
    import -window root "$work/shot.png"
    # The rabbit's cream ground shows wherever food lies on the board.
    cream=\$(convert "$work/shot.png" -crop "560x580+\$((X + 3))+\$((Y + 30))" +repage \
        -fill black +opaque 'rgb(255,244,220)' -fill white -opaque 'rgb(255,244,220)' \
        -format '%[fx:round(mean*w*h)]' info:)
    if (( cream > 0 )); then found=1; break; fi
done
(( found )) || { echo "no food picture on the board" >&2; exit 1; }
"$close_window" "\$window"
wait "\$pid"
PLAY
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/play.sh"

(cd "$build" && cpack -G DEB -B "$work/deb" >/dev/null)
deb=$(ls "$work"/deb/quillbar_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6multimedia6 qt6-qpa-plugins fonts-liberation fonts-urw-base35; do
    [[ $depends == *"$package"* ]] || { echo "the .deb does not depend on $package" >&2; exit 1; }
done
dpkg-deb -c "$deb" >"$work/contents"
grep -q "./usr/share/applications/$app.desktop" "$work/contents"
dpkg-deb -x "$deb" "$work/unpacked"
grep -q 'cd "/usr/share/quillbar"' "$work/unpacked/usr/bin/quillbar"
echo "installed, started from / and packaged: $deb"
