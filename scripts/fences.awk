# Lists the code that a `// clang-format off` fence hides from the formatter although it is no
# table: a test, or the opening of a function body, between `// clang-format off` and
# `// clang-format on`, and a fence that is never closed. One line per finding,
#   file:line: what
# and the exit status is 1 when there is any. Run as `awk -f scripts/fences.awk FILE...`.
#
# A function's opening is a line that starts with a declaration up to its parameter list (a
# return type and a name, or a qualified or constructor name) and whose list is followed by
# nothing but qualifiers, an initializer list or a `-> type` before its `{`, on that line or
# alone on the next. Table rows (`{...}`, `Type{...}`, `f(...),`), calls, statements and lambdas
# do not read so.

function flag(line, what) {
    printf "%s:%d: %s\n", current, line, what
    found = 1
}

# The line without its string and character literals and its comments.
function code(s) {
    gsub(/\\\\/, "", s)
    gsub(/\\"/, "", s)
    gsub(/"[^"]*"/, "\"\"", s)
    gsub(/'[^']*'/, "' '", s)
    gsub(/\/\*[^*]*\*+([^\/*][^*]*\*+)*\//, " ", s)
    sub(/\/\/.*/, "", s)
    return s
}

function isKeyword(w) {
    return w ~ /^(if|for|while|switch|catch|return|sizeof|alignof|decltype|static_assert|defined|else|do|case|new|delete|throw|co_return|co_await|co_yield|noexcept|alignas)$/
}

# True when the declaration head `head` (everything before the first `(`) names a function.
function isDeclarationHead(head,    words, n, name, w) {
    if (head ~ /[=\[\]{};."'+\-!|?%^\/]/) return 0
    if (head ~ /(^|[^:]):([^:]|$)/) return 0 # a label or a base list, not a qualified name
    sub(/^[ \t]+/, "", head)
    n = split(head, words, /[ \t*&]+/)
    while (n > 0 && words[n] == "") --n
    if (n == 0) return 0
    name = words[n]
    sub(/.*::/, "", name)
    sub(/^~/, "", name)
    if (name !~ /^[A-Za-z_][A-Za-z0-9_]*$/ && words[n] !~ /operator/) return 0
    if (isKeyword(name)) return 0
    for (w = 1; w < n; ++w)
        if (isKeyword(words[w])) return 0
    if (n >= 2) return 1 # a return type and a name
    if (words[n] ~ /::/) return 1 # `Class::Class(` or `Class::method(`
    return name !~ /^[A-Z0-9_]+$/ # a constructor inside its class, not a macro
}

# Whether the text after a parameter list opens the function's body here or on the next line.
function opensBody(rest, next_) {
    sub(/^[ \t]*((const|noexcept|override|final|mutable|volatile|&|&&)[ \t]*)*/, "", rest)
    sub(/^->[^{;]*/, "", rest)
    if (rest ~ /^:[^;]*\{/) return 1 # an initializer list, then the body
    if (rest ~ /^\{/) return 1
    if (rest == "" && next_ ~ /^[ \t]*[{:]/) return 1
    return 0
}

function checkFile(    i, s, open, wasContinued, inFence, continued, head, joined, depth, k, c, rest, nextLine, end_) {
    inFence = 0
    continued = 0
    for (i = 1; i <= count; ++i) {
        s = lines[i]
        if (s ~ /^[ \t]*\/\/ clang-format off/) { inFence = 1; open = i; continue }
        if (s ~ /^[ \t]*\/\/ clang-format on/) { inFence = 0; continue }
        wasContinued = continued
        continued = s ~ /\\$/
        if (!inFence) continue
        if (wasContinued || s ~ /^[ \t]*#/) continue # the preprocessor's lines
        s = code(s)
        if (s ~ /^[ \t]*(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)[ \t]*\(/) {
            flag(i, "a test inside the fence opened at line " open)
            continue
        }
        if (s !~ /^[ \t]*[A-Za-z_~]/ || index(s, "(") == 0) continue
        head = substr(s, 1, index(s, "(") - 1)
        if (!isDeclarationHead(head)) continue
        # The parameter list, over as many lines as it takes.
        joined = s
        end_ = i
        depth = 0
        k = index(joined, "(")
        for (;;) {
            for (; k <= length(joined); ++k) {
                c = substr(joined, k, 1)
                if (c == "(") ++depth
                else if (c == ")" && --depth == 0) break
            }
            if (depth == 0 || end_ - i >= 8 || end_ >= count) break
            ++end_
            joined = joined " " code(lines[end_])
        }
        if (depth != 0) continue
        rest = substr(joined, k + 1)
        nextLine = end_ < count ? code(lines[end_ + 1]) : ""
        if (opensBody(rest, nextLine)) flag(i, "a function's opening inside the fence opened at line " open)
    }
    if (inFence) flag(open, "a fence that is never closed")
}

FNR == 1 {
    if (NR > 1) checkFile()
    current = FILENAME
    count = 0
}
{ lines[++count] = $0 }
END {
    if (NR > 0) checkFile()
    exit found
}
