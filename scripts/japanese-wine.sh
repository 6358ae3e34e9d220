# Prepares the Wine prefix $WINEPREFIX for showing the plug-in as its users
# see it: a Japanese locale (ANSI code page 932), and the dialog's font
# "ＭＳ Ｐゴシック" mapped to the IPA P Gothic font from Debian's packages,
# beside Wine's own fonts (the packages in $wine_packages must be
# installed); prepare_prefix makes it.
# Sourced by the scripts that start Wine for a person to look at.

. scripts/wine-common.sh
use_wine_system ja_JP.UTF-8

# display_in_english keeps the Japanese code page and makes the display
# language English, as on an English Windows set to a Japanese code page.
display_in_english() {
    use_wine_system ja_JP.UTF-8+en_US.UTF-8
}
