#!/usr/bin/env bash
# export_novel_pdf through the real dispatcher with the inkmeadow-invoke tool
# and the machine's fontconfig: the answer is the written file's path, a
# second export of the same title gets the seconds in its name, characters
# the Chinese font lacks come from installed fonts that have them, no line
# begins with closing punctuation, and the font errors name their cause.
# Usage: pdf_invoke_test.sh INVOKE_PROGRAM
# shellcheck source=/dev/null
source "$(dirname "$0")/../frame/testing/invoke_expect.sh" "$1"
unset WINDIR
documents=$home/文档
printf 'XDG_DOCUMENTS_DIR="%s"\n' "$documents" >"$home/user-dirs.dirs"
folder="$documents/Inkmeadow Exports"
request='{"request":{"title":"雾港/夜雨","author":"沈砚","chapters":[{"number":1,"title":"灯塔","content":"雾从海上来。"}]}}'

expect 0 "^ok: \\{\"path\":\"$folder/雾港_夜雨\\.pdf\",\"missingCharacters\":null\\}\$" \
  export_novel_pdf "$request"
expect 0 "^ok: \\{\"path\":\"$folder/雾港_夜雨-[0-9]{10}(-[0-9]+)?\\.pdf\",\"missingCharacters\":null\\}\$" \
  export_novel_pdf "$request"
if ! pdfinfo "$folder/雾港_夜雨.pdf" | grep -q '^Pages: *2$'; then
  echo "FAIL: the exported file is not a two-page PDF"
  failures=$((failures + 1))
fi

# A wave, an extension-B character and commas where lines would begin: each
# paragraph puts a comma after the 36 characters of a line at 12 pt on A4.
line=$(printf '字%.0s' {1..36})
content="海浪🌊与古字𠀀。\n$line，后文\n$line。”后文"
request='{"request":{"title":"潮声","author":"沈砚","fontSize":12,"chapters":[{"number":1,"title":"海","content":"'"$content"'"}]}}'
expect 0 "^ok: \\{\"path\":\"$folder/潮声\\.pdf\",\"missingCharacters\":null\\}\$" \
  export_novel_pdf "$request"
fonts=$(pdffonts "$folder/潮声.pdf")
text=$(pdftotext -raw -enc UTF-8 "$folder/潮声.pdf" -)
for font in Symbola HanaMin; do
  if ! grep -q "+$font" <<<"$fonts"; then
    echo "FAIL: no embedded subset of $font: $fonts"
    failures=$((failures + 1))
  fi
done
if ! grep -q '海浪🌊与古字𠀀。' <<<"$text"; then
  echo "FAIL: the wave and the extension-B character do not read back: $text"
  failures=$((failures + 1))
fi
if grep -qE '^(，|。|”)' <<<"$text" || ! grep -q "$line。”" <<<"$text"; then
  echo "FAIL: a line begins with closing punctuation: $text"
  failures=$((failures + 1))
fi
# A character no installed font has is named in the answer.
request='{"request":{"title":"无字","author":"","chapters":[{"number":1,"title":"t","content":"一\ud87f\udffd二"}]}}'
expect 0 '^ok: \{"path":".*/无字\.pdf","missingCharacters":"已安装的字体中都没有这些字符，它们在 PDF 中显示为方框：'$'\U0002FFFD''"\}$' \
  export_novel_pdf "$request"

windows=$(mktemp -d)
trap 'rm -rf "$home" "$windows"' EXIT
export WINDIR=$windows
expect 1 '^err: 未找到可用的 Windows 中文字体，无法生成中文 PDF（已查找：.*/Fonts/simfang\.ttf、.*/Fonts/msyhbd\.ttc）$' \
  export_novel_pdf "$request"
mkdir "$windows/Fonts"
echo "not a font" >"$windows/Fonts/msyh.ttc"
expect 1 '^err: 载入中文字体失败：字体格式不受支持$' export_novel_pdf "$request"
unset WINDIR
expect 1 '^err: invalid args `request` for command `export_novel_pdf`: missing field `chapters`' \
  export_novel_pdf '{"request":{"title":"t","author":"a"}}'
# Two titles: no book is written under either.
expect 1 '^err: invalid args `request` for command `export_novel_pdf`: the key "title" occurs twice in one object$' \
  export_novel_pdf '{"request":{"title":"甲","author":"a","title":"乙","chapters":[]}}'
if compgen -G "$folder/[甲乙]*" >/dev/null; then
  echo "FAIL: a book was written for a request with two titles"
  failures=$((failures + 1))
fi
exit $((failures > 0))
