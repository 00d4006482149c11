# The part of scripts/deps/build-prefix every target shares: Debian's source packages, the cache
# folder and its key. A target's file (scripts/deps/TARGET.sh) says which packages, which tools and
# compiler, and how each package is built; this file does the rest.

deps_log() { echo "deps: $*" >&2; }
deps_fail() {
  deps_log "$*"
  exit 1
}

deps_sudo() {
  if [ "$(id -u)" -ne 0 ]; then sudo "$@"; else "$@"; fi
}

# Installs the Debian packages named that are missing.
deps_install() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  deps_log "installing ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive deps_sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive deps_sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# `apt-get source` needs a deb-src entry for the archive the machine installs from: one is added
# beside each Debian entry (deb822 .sources stanzas and one-line entries alike), once.
deps_enable_sources() {
  [ -n "$(apt-cache showsrc --only-source "$1" 2>/dev/null)" ] && return
  deps_log "adding deb-src entries for Debian's archive"
  local list=/etc/apt/sources.list.d
  local stanzas one_line
  stanzas=$({ cat "$list"/*.sources 2>/dev/null || true; } | awk '
    function flush() {
      if (deb && debian) print stanza
      stanza = ""; deb = debian = 0
    }
    /^[ \t]*$/ { flush(); next }
    /^Types:/ { deb = $0 ~ /[ \t]deb([ \t]|$)/; $0 = "Types: deb-src" }
    /^URIs:.*debian/ { debian = 1 }
    { stanza = stanza $0 "\n" }
    END { flush() }')
  one_line=$({ cat /etc/apt/sources.list "$list"/*.list 2>/dev/null || true; } | awk '$1 == "deb" && /debian/ { $1 = "deb-src"; print }')
  [ -n "$stanzas$one_line" ] || deps_fail "no Debian archive among the apt sources to take the source packages from"
  if [ -n "$stanzas" ]; then echo "$stanzas" | deps_sudo tee "$list/nokturo-deb-src.sources" >/dev/null; fi
  if [ -n "$one_line" ]; then echo "$one_line" | deps_sudo tee "$list/nokturo-deb-src.list" >/dev/null; fi
  deps_sudo apt-get update -qq
  [ -n "$(apt-cache showsrc --only-source "$1" 2>/dev/null)" ] || deps_fail "apt knows no source package $1"
}

# The versions of a source package the archive lists, newest first. The archive may list a version
# whose files it does not serve (a mirror without the security updates' sources), so fetching
# tries them in this order.
deps_versions() {
  apt-cache showsrc --only-source "$1" | awk '/^Version:/ { print $2 }' | sort -u -V -r
}

# The cache's key: the packages' versions, this file, the build script, the target's recipe and
# toolchain file, and the compiler's own account of itself. Any change is a miss.
deps_key() {
  local p
  {
    for p in "${deps_packages[@]}"; do echo "$p $(deps_versions "$p" | tr '\n' ' ')"; done
    cat "${deps_scripts[@]}"
    deps_compiler
  } | sha256sum | cut -c1-16
}

# Unpacks the newest version of PACKAGE that the archive serves into DIR (its Debian patches
# applied) and prints the source folder and the version, tab-separated.
deps_fetch() {
  local package=$1 dir=$2 version
  mkdir -p "$dir"
  for version in $(deps_versions "$package"); do
    if (cd "$dir" && apt-get source -qq "$package=$version" >"$dir/fetch.log" 2>&1); then
      printf '%s\t%s\n' "$(find "$dir" -mindepth 1 -maxdepth 1 -type d | head -1)" "$version"
      return
    fi
    deps_log "$package $version is listed but not served; trying an older one"
    find "$dir" -mindepth 1 -delete
  done
  deps_fail "no version of $package could be fetched: $(tail -3 "$dir/fetch.log")"
}

# Builds every package of the target into the folder PREFIX: sources into WORK, one log each, the
# package's copyright file kept as its licence.
deps_build_all() {
  local prefix=$1 work=$2 package fetched source version start
  mkdir -p "$prefix/share/licences"
  for package in "${deps_packages[@]}"; do
    start=$SECONDS
    fetched=$(deps_fetch "$package" "$work/$package")
    source=${fetched%$'\t'*}
    version=${fetched#*$'\t'}
    deps_log "building $package $version"
    if ! (cd "$source" && "deps_build_${package//[-.]/_}" "$prefix") >"$work/$package.log" 2>&1; then
      tail -30 "$work/$package.log" >&2
      deps_fail "$package did not build; its log is $work/$package.log"
    fi
    cp "$source/debian/copyright" "$prefix/share/licences/$package.txt"
    echo "$package $version" >>"$prefix/versions.txt"
    deps_log "$package: $((SECONDS - start)) s"
    rm -rf "$work/$package"
  done
}
