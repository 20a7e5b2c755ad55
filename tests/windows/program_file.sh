#!/usr/bin/env bash
# The program file and the zip for players: a 64-bit Windows program of the
# GUI subsystem that imports no DLL outside Windows' own, with its icon at
# every drawn size, its version and its DPI-aware manifest as resources; the
# zip holds the game, its licence and its read-me.
#
#   program_file.sh WINDOWS_BUILD VERSION
set -uo pipefail

exe=$1/glintfall.exe
zip=$1/glintfall-$2-windows-x64.zip
version=$2
source "$(dirname "$0")/../support/check_list.sh"

# The DLLs every Windows since 7 carries in its system folder.
windows_dlls=" advapi32.dll cfgmgr32.dll gdi32.dll imm32.dll kernel32.dll msvcrt.dll ole32.dll"
windows_dlls+=" oleaut32.dll setupapi.dll shell32.dll user32.dll version.dll winmm.dll "

headers=$(x86_64-w64-mingw32-objdump -p "$exe")
grep -q 'file format pei-x86-64' <<<"$headers" || fail "not a 64-bit Windows program"
grep -q '^Subsystem.*(Windows GUI)' <<<"$headers" || fail "not of the GUI subsystem"
imports=$(awk '/DLL Name:/ {print tolower($3)}' <<<"$headers")
[ -n "$imports" ] || fail "no imported DLL found"
for dll in $imports; do
    [[ $windows_dlls == *" $dll "* ]] || fail "imports $dll, which Windows does not carry"
done

# Resource types: 14 a group of icons, 16 the version, 24 the manifest.
wrestool -x --type=14 -o "$work/icon.ico" "$exe" 2>/dev/null || fail "no icon resource"
sizes=$(icotool -l "$work/icon.ico" 2>/dev/null | sed -n 's/.*--width=\([0-9]*\).*/\1/p' | sort -n | xargs)
[ "$sizes" = "32 64 128 256" ] || fail "icon sizes '$sizes', not '32 64 128 256'"
# The version's strings, each name on the line before its value.
wrestool -x --raw --type=16 "$exe" 2>/dev/null | strings -el >"$work/version.txt"
value_of() { grep -A1 -xF -- "$1" "$work/version.txt" | sed -n 2p; }
[ "$(value_of ProductName)" = Glintfall ] || fail "product name '$(value_of ProductName)'"
for field in ProductVersion FileVersion; do
    [ "$(value_of $field)" = "$version" ] || fail "$field '$(value_of $field)', not '$version'"
done
[[ $(value_of LegalCopyright) == *"MIT License" ]] || fail "the copyright names no licence"
wrestool -x --raw --type=24 "$exe" 2>/dev/null >"$work/manifest.xml"
grep -q '<dpiAwareness[^>]*>PerMonitorV2' "$work/manifest.xml" ||
    fail "the manifest does not declare the game DPI-aware"

listing=$(unzip -Z1 "$zip" 2>/dev/null | sort | xargs)
[ "$listing" = "DejaVu-LICENSE.txt LICENSE README.txt glintfall.exe" ] ||
    fail "the zip holds '$listing'"
unzip -p "$zip" DejaVu-LICENSE.txt | grep -q "Bitstream Vera" ||
    fail "the zip carries no licence of the menu bar's font"
unzip -p "$zip" glintfall.exe | cmp -s - "$exe" || fail "the zip's glintfall.exe is not the one built"
unzip -p "$zip" README.txt | grep -q "Glintfall $version for Windows" || fail "the read-me names another version"

all_held "program file and zip: every check holds"
