# The fonts that the project's Wine sees: those of the packages that it installs, and no others. Wine reads every
# folder that fontconfig names, whatever a rule of the machine says, so the only sure way to hide a font is a
# configuration of our own that names only our folder. A prefix remembers the fonts it was made with, so it is
# renewed whenever they change.

# use_project_fonts FOLDER: links the packages' fonts into FOLDER, with a configuration that names it alone.
use_project_fonts() {
    local folder=$1 file
    rm -rf "$folder"
    mkdir -p "$folder/files" "$folder/cache"
    # fonts-wine's own files are read by Wine from its data folder and from the prefix.
    dpkg -L fonts-wqy-microhei fonts-liberation | grep -E '\.(ttf|ttc)$' | while read -r file; do
        ln -s "$file" "$folder/files/"
    done
    cat >"$folder/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
    <dir>$folder/files</dir>
    <cachedir>$folder/cache</cachedir>
</fontconfig>
EOF
    # Wine asks X how to smooth text. These settings win over the user's own, and are what Wine does without any.
    echo 'Xft.antialias: 0' >"$folder/Xresources"
}

# project_fonts FOLDER: makes the programs started from here use the fonts that use_project_fonts laid out.
project_fonts() {
    export FONTCONFIG_FILE=$1/fonts.conf XENVIRONMENT=$1/Xresources
}

# font_identity: changes whenever a font that the project's Wine sees, or the way a prefix is set up, changes.
font_identity() {
    {
        dpkg-query -W -f '${Package} ${Version}\n' "${font_packages[@]}"
        cat "$root/scripts/lib/fonts.sh" "$root/scripts/wine"
    } | md5sum | cut -d' ' -f1
}
