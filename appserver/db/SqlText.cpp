/*
 * Scans SQL text into tokens and builds on that scan the rewriting of a statement for the back
 * end, the reading of its select list and the finding of the tables it writes. prepare() does the
 * main pass: it turns named parameters into numbered placeholders, rewrites LIKE for PostgreSQL,
 * and gathers the words and keyword that refuseWholeTableChange() tests. The parameter names it
 * collects are matched to values by paramIndexes(), and servedNames() sets a select list against
 * the names the engine reports. The rest gives text one meaning in C++ code: likeMatch() for
 * patterns, compareText() and its UTF-8 twin for ordering. Nothing is kept between calls except
 * constant tables made on first use.
 */
#include "appserver/db/SqlText.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QHash>

namespace cv::db::sql {

namespace {

// Letters of any script count, so an accented column name stays one word. A digit cannot start a
// word, which leaves ":1" a symbol and a number instead of a parameter.
bool isWordStart(QChar c) { return c.isLetter() || c == u'_'; }
bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }

// Offsets are half-open and point into the scanned string, so a token is useless without that same
// string. Tokens leave no gaps: "a=:p" gives Word 0-1, Symbol 1-2 and Param 2-4, and joining their
// texts gives the input back.
struct Token {
    enum Kind { Word, Param, String, Quoted, Number, Symbol, Space } kind;
    qsizetype begin, end;
};

// Splits into tokens; comments become Space.
QList<Token> tokenize(const QString &s)
{
    // Comments and quoted texts are tested before words and parameters, so a keyword or a ":name"
    // inside them never becomes a token of its own.
    QList<Token> out;
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype b = i;
        const QChar c = s[i];
        if (c.isSpace()) {
            while (i < n && s[i].isSpace()) ++i;
            out.append({Token::Space, b, i});
        } else if (c == u'-' && i + 1 < n && s[i + 1] == u'-') {
            while (i < n && s[i] != u'\n') ++i;
            out.append({Token::Space, b, i});
        } else if (c == u'/' && i + 1 < n && s[i + 1] == u'*') {
            i += 2;
            while (i + 1 < n && !(s[i] == u'*' && s[i + 1] == u'/')) ++i;
            i = qMin(n, i + 2);
            out.append({Token::Space, b, i});
        } else if (c == u'\'' || c == u'"') {
            ++i;
            while (i < n) {
                if (s[i] == c) {
                    // A doubled quote is part of the text: 'it''s' is one token of seven
                    // characters. A text left open ends with the input.
                    if (i + 1 < n && s[i + 1] == c) { i += 2; continue; }
                    ++i;
                    break;
                }
                ++i;
            }
            out.append({c == u'\'' ? Token::String : Token::Quoted, b, i});
        } else if (c == u':' && i + 1 < n && isWordStart(s[i + 1])
                   && !(i > 0 && s[i - 1] == u':')) {
            ++i;
            while (i < n && isWordChar(s[i])) ++i;
            out.append({Token::Param, b, i});
        } else if (isWordStart(c)) {
            while (i < n && isWordChar(s[i])) ++i;
            out.append({Token::Word, b, i});
        } else if (c.isDigit()) {
            while (i < n && (s[i].isLetterOrNumber() || s[i] == u'.')) ++i;
            // Letters and dots are taken along with the digits, so 1.5 and 0x1F are one token
            // each; the sign in 1e-5 splits it in three.
            out.append({Token::Number, b, i});
        } else {
            ++i;
            // two-character operators that matter for splitting LIKE's operand
            if (i < n) {
                const QChar d = s[i];
                // Taking "::" whole keeps its second colon from starting a parameter: x::text
                // gives Word, Symbol, Word.
                if ((c == u'<' && (d == u'>' || d == u'=')) || (c == u'>' && d == u'=')
                    || (c == u'!' && d == u'=') || (c == u'|' && d == u'|') || (c == u':' && d == u':'))
                    ++i;
            }
            out.append({Token::Symbol, b, i});
        }
    }
    return out;
}

// Words that end the pattern operand of LIKE (lower precedence than the operand's operators).
bool endsLikeOperand(const QString &upperWord)
{
    // The lookup is exact, so the caller passes the word in upper case.
    static const QStringList stops = {
        QStringLiteral("AND"), QStringLiteral("OR"), QStringLiteral("ESCAPE"), QStringLiteral("THEN"),
        QStringLiteral("WHEN"), QStringLiteral("ELSE"), QStringLiteral("END"), QStringLiteral("ORDER"),
        QStringLiteral("GROUP"), QStringLiteral("HAVING"), QStringLiteral("LIMIT"), QStringLiteral("OFFSET"),
        QStringLiteral("UNION"), QStringLiteral("EXCEPT"), QStringLiteral("INTERSECT"), QStringLiteral("FROM"),
        QStringLiteral("WHERE"), QStringLiteral("IS"), QStringLiteral("NOT"), QStringLiteral("BETWEEN"),
        QStringLiteral("IN"), QStringLiteral("LIKE"), QStringLiteral("ASC"), QStringLiteral("DESC"),
        QStringLiteral("LEFT"), QStringLiteral("RIGHT"), QStringLiteral("INNER"), QStringLiteral("JOIN"),
        QStringLiteral("ON"), QStringLiteral("AS"), QStringLiteral("FOR"), QStringLiteral("SET")};
    return stops.contains(upperWord);
}

// Words that are never a column's bare alias nor a column themselves.
bool reservedInList(const QString &upperWord)
{
    // END, NULL, TRUE and FALSE are listed so that "case ... end" is not taken for a column called
    // end. selectListOf() accepts those same four again as the token before an alias.
    static const QStringList words = {
        QStringLiteral("END"), QStringLiteral("NULL"), QStringLiteral("TRUE"), QStringLiteral("FALSE"),
        QStringLiteral("AND"), QStringLiteral("OR"), QStringLiteral("NOT"), QStringLiteral("IS"),
        QStringLiteral("LIKE"), QStringLiteral("IN"), QStringLiteral("BETWEEN"), QStringLiteral("CASE"),
        QStringLiteral("WHEN"), QStringLiteral("THEN"), QStringLiteral("ELSE"), QStringLiteral("AS"),
        QStringLiteral("DISTINCT"), QStringLiteral("ALL"), QStringLiteral("SELECT"), QStringLiteral("ESCAPE"),
        QStringLiteral("COLLATE"), QStringLiteral("CURRENT_DATE"), QStringLiteral("CURRENT_TIME"),
        QStringLiteral("CURRENT_TIMESTAMP"), QStringLiteral("EXISTS"), QStringLiteral("ASC"), QStringLiteral("DESC")};
    return words.contains(upperWord);
}

QString unquoted(QStringView quoted)
{
    // Drops the outer quotes and undoes the doubling inside: "a""b" becomes a"b.
    return quoted.mid(1, quoted.size() - 2).toString().replace(QStringLiteral("\"\""), QStringLiteral("\""));
}

// The select list of the first SELECT at depth 0, up to the FROM (or whatever ends a list).
QList<SelectItem> selectListOf(const QString &sql, const QList<Token> &toks)
{
    auto text = [&](const Token &t) { return QStringView(sql).mid(t.begin, t.end - t.begin); };
    auto isWord = [&](const Token &t, QStringView w) { return t.kind == Token::Word && text(t).compare(w, Qt::CaseInsensitive) == 0; };
    // Parentheses are counted so the SELECTs inside a WITH clause are passed over: "with c as
    // (select x from t) select y from c" reads y. A semicolon met first gives an empty list.
    qsizetype k = 0;
    for (int depth = 0; k < toks.size(); ++k) {
        const Token &t = toks[k];
        if (t.kind == Token::Symbol && text(t) == u"(") ++depth;
        else if (t.kind == Token::Symbol && text(t) == u")") --depth;
        else if (t.kind == Token::Symbol && text(t) == u";") return {};
        else if (depth == 0 && isWord(t, u"SELECT")) break;
    }
    // If no SELECT was found, k is now past the end; the loops below test it against the size, so
    // the result is an empty list.
    ++k;
    while (k < toks.size() && (toks[k].kind == Token::Space || isWord(toks[k], u"DISTINCT") || isWord(toks[k], u"ALL")))
        ++k;

    // Any of these words at depth 0 closes the list, so a SELECT without a FROM still ends at its
    // WHERE, ORDER or UNION.
    static const QStringList ends = {QStringLiteral("FROM"), QStringLiteral("INTO"), QStringLiteral("WHERE"),
                                     QStringLiteral("GROUP"), QStringLiteral("HAVING"), QStringLiteral("ORDER"),
                                     QStringLiteral("LIMIT"), QStringLiteral("OFFSET"), QStringLiteral("UNION"),
                                     QStringLiteral("EXCEPT"), QStringLiteral("INTERSECT"), QStringLiteral("WINDOW"),
                                     QStringLiteral("FOR")};
    QList<SelectItem> items;
    QList<Token> item;   // the significant tokens of the entry being read
    // Sorts one entry by its tokens, trying star, plain column, aliased expression and bare
    // expression in that order, then empties `item` for the next one. An empty entry adds nothing.
    auto finish = [&] {
        if (item.isEmpty())
            return;
        const Token &last = item.last();
        const auto lastText = text(last);
        SelectItem out;
        // "*" or "t.*"
        if (last.kind == Token::Symbol && lastText == u"*"
            && (item.size() == 1 || (item.size() == 3 && text(item[1]) == u"."))) {
            // For "t.*" the qualifier is kept as the name; a lone "*" leaves the name empty.
            out.kind = SelectItem::Star;
            if (item.size() == 3)
                out.name = item[0].kind == Token::Quoted ? unquoted(text(item[0])) : text(item[0]).toString();
            items.append(out);
            item.clear();
            return;
        }
        auto nameOf = [&](const Token &t) { return t.kind == Token::Quoted ? unquoted(text(t)) : text(t).toString(); };
        const bool lastIsName = (last.kind == Token::Word && !reservedInList(lastText.toString().toUpper()))
                                || last.kind == Token::Quoted;
        // a plain column: name(.name)*
        bool plain = lastIsName;
        // Names must stand at even positions and dots at odd ones: t.Nome passes and is served as
        // Nome, while "a b" fails at b and is tried as an alias below.
        for (qsizetype i = 0; plain && i < item.size(); ++i) {
            const bool name = item[i].kind == Token::Quoted
                              || (item[i].kind == Token::Word && !reservedInList(text(item[i]).toString().toUpper()));
            plain = i % 2 == 0 ? name : text(item[i]) == u".";
        }
        if (plain) {
            out.kind = SelectItem::Column;
            out.name = nameOf(last);
        } else if (lastIsName && item.size() >= 2) {
            const Token &before = item[item.size() - 2];
            const auto b = text(before);
            // The word before decides whether the last name is an alias: in "Sum(x) Total" it
            // follows a closing parenthesis and counts, in "a + b" it follows an operator and does
            // not.
            const bool afterAs = isWord(before, u"AS");
            // "expr alias": the alias follows an operand's end, never an operator or a dot
            const bool bare = (before.kind == Token::Word && !reservedInList(b.toString().toUpper()))
                              || before.kind == Token::Quoted || before.kind == Token::Number || before.kind == Token::String
                              || before.kind == Token::Param || (before.kind == Token::Symbol && b == u")")
                              || isWord(before, u"END") || isWord(before, u"NULL") || isWord(before, u"TRUE")
                              || isWord(before, u"FALSE");
            if (afterAs || bare) {
                out.kind = SelectItem::Named;
                out.name = nameOf(last);
            }
        }
        // With no alias the entry is named by its own source text, from first to last significant
        // token, inner spacing included: Count(*) is called "Count(*)".
        if (out.name.isEmpty() && out.kind != SelectItem::Star) {
            out.kind = SelectItem::Expression;
            out.name = QStringView(sql).mid(item.first().begin, last.end - item.first().begin).toString();
        }
        items.append(out);
        item.clear();
    };
    for (int depth = 0; k < toks.size(); ++k) {
        const Token &t = toks[k];
        if (t.kind == Token::Space)
            continue;
        // Ending words count at depth 0 alone, so the FROM of "extract(year from d)" does not cut
        // the list short.
        if (depth == 0 && ((t.kind == Token::Word && ends.contains(text(t).toString().toUpper()))
                           || (t.kind == Token::Symbol && (text(t) == u";" || text(t) == u")"))))
            break;
        if (t.kind == Token::Symbol && text(t) == u"(") ++depth;
        else if (t.kind == Token::Symbol && text(t) == u")") --depth;
        // A comma inside parentheses belongs to the entry: Coalesce(a, b) stays one.
        if (depth == 0 && t.kind == Token::Symbol && text(t) == u",") {
            finish();
            continue;
        }
        item.append(t);
    }
    // The last entry has no comma after it, so it is closed here.
    finish();
    return items;
}

} // namespace

// `words` holds unquoted words, so one that appears just in a string, a comment or a quoted name
// is not found.
bool Prepared::mentions(const QString &word) const
{
    for (const auto &w : words)
        if (w.compare(word, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Call it with the result of prepare(), which stores the first keyword in upper case; the
// comparison here is exact. A WHERE inside a string does not satisfy the test, because strings
// never enter the words.
void refuseWholeTableChange(const Prepared &prep)
{
    if ((prep.firstKeyword == QLatin1String("DELETE") || prep.firstKeyword == QLatin1String("UPDATE"))
        && !prep.mentions(QStringLiteral("WHERE")))
        throw DbError(QStringLiteral("denied"),
                      QStringLiteral("%1 sem WHERE não é permitido: altera a tabela inteira").arg(prep.firstKeyword));
}

// Looks at every word, not just the first, so a data change inside a WITH clause is found too.
// Tables come in order of appearance and can repeat: "insert or replace into t" lists t once for
// INSERT and once for REPLACE. A change whose table cannot be read throws instead of being left
// out, since a missing name would look like no write.
QStringList writtenTables(const QString &sql)
{
    // Spaces and comments are dropped so that k - 1 and k + 1 are the neighbouring words, whatever
    // stands between them in the text.
    QList<Token> toks;
    for (const Token &t : tokenize(sql))
        if (t.kind != Token::Space)
            toks.append(t);
    // Past the end this gives an empty text, and the word test below gives false, so the
    // look-ahead needs no bounds checks of its own.
    auto text = [&](qsizetype k) { return k < toks.size() ? sql.mid(toks[k].begin, toks[k].end - toks[k].begin) : QString(); };
    auto is = [&](qsizetype k, const char *word) {
        return k < toks.size() && toks[k].kind == Token::Word && text(k).compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    };
    auto unreadable = [&](qsizetype k) {
        return DbError(QStringLiteral("denied"), QStringLiteral("not allowed in client SQL: %1 de tabela não reconhecida").arg(text(k).toUpper()));
    };
    // the table named at k (a "schema"."table" gives its last part), or a refusal
    auto nameAt = [&](qsizetype k, qsizetype kw) {
        QString name;
        // Each dot moves on to the next part and overwrites the name, so the last part is what
        // remains. Anything but a name here, such as a parenthesis, leaves it empty and the
        // statement is refused.
        while (k < toks.size() && (toks[k].kind == Token::Word || toks[k].kind == Token::Quoted)) {
            name = text(k);
            if (toks[k].kind == Token::Quoted)
                name = name.mid(1, name.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
            if (k + 1 < toks.size() && toks[k + 1].kind == Token::Symbol && text(k + 1) == u".")
                k += 2;
            else
                break;
        }
        if (name.isEmpty())
            throw unreadable(kw);
        return name;
    };
    QStringList out;
    for (qsizetype k = 0; k < toks.size(); ++k) {
        if (toks[k].kind != Token::Word)
            continue;
        qsizetype j = k + 1;
        if (is(k, "INSERT") || is(k, "REPLACE") || is(k, "MERGE")) {
            if (is(k, "REPLACE") && !is(j, "INTO"))
                continue;   // the text function replace(...)
            // Steps over OR and the word after it: in "insert or ignore into t" j moves from OR to
            // INTO.
            if (is(k, "INSERT") && is(j, "OR"))
                j += 2;
            if (!is(j, "INTO"))
                throw unreadable(k);
            out.append(nameAt(j + 1, k));
        } else if (is(k, "DELETE")) {
            if (!is(j, "FROM"))
                throw unreadable(k);
            // j stands on FROM; the table follows it, or follows ONLY when that word comes
            // between.
            j += is(j + 1, "ONLY") ? 2 : 1;
            out.append(nameAt(j, k));
        } else if (is(k, "UPDATE")) {
            // FOR UPDATE, FOR NO KEY UPDATE and ON CONFLICT DO UPDATE write no other table
            if (k > 0 && (is(k - 1, "FOR") || is(k - 1, "KEY") || is(k - 1, "DO")))
                continue;
            if (is(j, "OR"))
                j += 2;
            if (is(j, "ONLY"))
                ++j;
            out.append(nameAt(j, k));
        }
    }
    return out;
}

// Copies the text token by token, comments included, and changes just parameters and, for
// PostgreSQL, LIKE. Throws nothing itself: the statement count, first keyword, words and quoted
// names are left for the callers to judge.
Prepared prepare(const QString &sql, Backend backend)
{
    Prepared p;
    const QList<Token> toks = tokenize(sql);
    // Used for SQLite, where ":p ... :P" becomes ?1 twice with one entry in paramNames. On
    // PostgreSQL the same text becomes $1 and $2 with two entries, both "p".
    QHash<QString, int> index;
    QString out;
    out.reserve(sql.size() + 16);
    bool inStatement = false;

    auto text = [&](const Token &t) { return QStringView(sql).mid(t.begin, t.end - t.begin); };
    auto placeholder = [&](const Token &t) {
        const QString name = text(t).mid(1).toString().toLower();
        // PostgreSQL infers a parameter's type from its place; one name used in two places
        // ("select :p ... where Col = :p") gets one placeholder per place
        int n = backend == Backend::SQLite ? index.value(name, 0) : 0;
        // Numbers start at 1, so 0 means the name has no placeholder yet.
        if (!n) {
            p.paramNames.append(name);
            n = int(p.paramNames.size());
            index.insert(name, n);
        }
        return (backend == Backend::SQLite ? QStringLiteral("?") : QStringLiteral("$")) + QString::number(n);
    };

    for (qsizetype k = 0; k < toks.size(); ++k) {
        const Token &t = toks[k];
        if (t.kind != Token::Space) {
            // A statement is counted at its first significant token, not at the semicolon: "a; ;
            // b;" counts two, and a trailing semicolon adds none.
            if (t.kind == Token::Symbol && text(t) == u";") {
                inStatement = false;
            } else if (!inStatement) {
                inStatement = true;
                ++p.statements;
                // Belongs to the first statement and is set once. If that statement opens with
                // something other than a word, such as a parenthesis, "?" takes the place so that
                // no later word can.
                if (t.kind == Token::Word && p.firstKeyword.isEmpty())
                    p.firstKeyword = text(t).toString().toUpper();
                else if (p.firstKeyword.isEmpty())
                    p.firstKeyword = QStringLiteral("?");
            }
        }
        if (t.kind == Token::Param) {
            out += placeholder(t);
            continue;
        }
        if (t.kind == Token::Quoted && t.end - t.begin >= 2)
            p.quotedNames.append(text(t).mid(1, t.end - t.begin - 2).toString().replace(QStringLiteral("\"\""), QStringLiteral("\"")));
        if (t.kind == Token::Word) {
            p.words.append(text(t).toString());
            // Other back ends get LIKE unchanged. For PostgreSQL "Nome like :p || '%' and x=1"
            // becomes Nome ~* (cv_like_regex(($1 || '%'), '') COLLATE "und-x-icu") and x=1.
            if (backend == Backend::PostgreSQL && text(t).compare(u"LIKE", Qt::CaseInsensitive) == 0) {
                // a NOT LIKE b  ->  a !~* cv_like_regex(b); the operand runs to the first token
                // of lower precedence at depth 0.
                qsizetype prev = out.size();
                bool negated = false;
                {
                    qsizetype j = k - 1;
                    while (j >= 0 && toks[j].kind == Token::Space) --j;
                    if (j >= 0 && toks[j].kind == Token::Word && text(toks[j]).compare(u"NOT", Qt::CaseInsensitive) == 0) {
                        // NOT has already been copied to the output when LIKE is reached; it is
                        // cut off again because the negation moves into the operator.
                        negated = true;
                        // drop the NOT already written
                        prev = out.lastIndexOf(QStringLiteral("NOT"), -1, Qt::CaseInsensitive);
                        out.truncate(prev);
                    }
                }
                // The operand is gathered apart because it must be wrapped in a function call. Its
                // parameters still get their numbers in reading order.
                QString operand;
                int depth = 0;
                qsizetype j = k + 1;
                for (; j < toks.size(); ++j) {
                    const Token &u = toks[j];
                    if (u.kind == Token::Symbol) {
                        const auto s = text(u);
                        // A closing parenthesis at depth 0 belongs to one opened before LIKE, so
                        // it ends the operand and is left for the main loop to copy.
                        if (s == u"(") ++depth;
                        else if (s == u")") { if (depth == 0) break; --depth; }
                        else if (depth == 0 && (s == u"," || s == u";" || s == u"=" || s == u"<" || s == u">"
                                                || s == u"<>" || s == u"<=" || s == u">=" || s == u"!="))
                            break;
                    } else if (u.kind == Token::Word && depth == 0 && endsLikeOperand(text(u).toString().toUpper())) {
                        break;
                    }
                    if (u.kind == Token::Param)
                        operand += placeholder(u);
                    else {
                        // The main loop skips the operand's tokens, so its words are recorded
                        // here; without this a subquery's names would be missing from mentions().
                        if (u.kind == Token::Word) p.words.append(text(u).toString());
                        operand += text(u);
                    }
                }
                QString escape = QStringLiteral("''");
                // Looks ahead with its own index, so j moves on just when a whole ESCAPE clause
                // was read. The escape character may be a parameter and is then numbered after
                // those of the operand.
                qsizetype e = j;
                while (e < toks.size() && toks[e].kind == Token::Space) ++e;
                if (e < toks.size() && toks[e].kind == Token::Word && text(toks[e]).compare(u"ESCAPE", Qt::CaseInsensitive) == 0) {
                    ++e;
                    while (e < toks.size() && toks[e].kind == Token::Space) ++e;
                    if (e < toks.size()) {
                        escape = toks[e].kind == Token::Param ? placeholder(toks[e]) : text(toks[e]).toString();
                        j = e + 1;
                    }
                }
                out += negated ? QStringLiteral(" !~* ") : QStringLiteral(" ~* ");
                out += QStringLiteral("(cv_like_regex((") + operand.trimmed() + QStringLiteral("), ")
                     + escape + QStringLiteral(") COLLATE \"und-x-icu\") ");
                // The loop's own ++k then lands on j, the first token that was not consumed.
                k = j - 1;
                continue;
            }
        }
        out += text(t);
    }
    p.text = out;
    // Reads the original text, not the rewritten one: the token offsets fit that string, and the
    // names keep the client's spelling.
    if (p.firstKeyword == QLatin1String("SELECT") || p.firstKeyword == QLatin1String("WITH"))
        p.selectList = selectListOf(sql, toks);
    return p;
}

// Understands %, _, sets such as [a-f] and [^0-9], and an optional escape character; a null escape
// means there is none. Case is ignored but accents count. Blanks at the end of the pattern are
// significant, unlike those of the value: "ana " does not match "ana".
bool likeMatch(const QString &value, const QString &pattern, QChar escape)
{
    // trailing blanks of the value are not significant
    qsizetype vn = value.size();
    while (vn > 0 && value[vn - 1] == u' ') --vn;
    const QString v = value.left(vn).toCaseFolded();
    const QString pat = pattern.toCaseFolded();

    // iterative matcher with backtracking over the last %
    qsizetype vi = 0, pi = 0, starP = -1, starV = 0;
    auto matchOne = [&](qsizetype &pIdx, QChar ch, bool &ok) -> qsizetype {
        // returns pattern length consumed for one character class, sets ok
        const QChar pc = pat[pIdx];
        // An escape at the very end of the pattern has nothing to protect and is compared as an
        // ordinary character.
        if (!escape.isNull() && pc == escape.toCaseFolded() && pIdx + 1 < pat.size()) {
            ok = pat[pIdx + 1] == ch;
            return 2;
        }
        if (pc == u'_') { ok = true; return 1; }
        if (pc == u'[') {
            qsizetype q = pIdx + 1;
            bool neg = false;
            if (q < pat.size() && pat[q] == u'^') { neg = true; ++q; }
            bool hit = false;
            // A "]" right after the opening, or after "^", is a member and not the end: "[]a]"
            // matches "]" or "a".
            const qsizetype start = q;
            while (q < pat.size() && (pat[q] != u']' || q == start)) {
                // A range needs a character after the hyphen other than the closing bracket, so in
                // "[a-]" the hyphen stands for itself.
                if (q + 2 < pat.size() && pat[q + 1] == u'-' && pat[q + 2] != u']') {
                    if (ch >= pat[q] && ch <= pat[q + 2]) hit = true;
                    q += 3;
                } else {
                    if (pat[q] == ch) hit = true;
                    ++q;
                }
            }
            if (q >= pat.size()) { ok = pc == ch; return 1; }   // no closing bracket: literal
            ok = hit != neg;
            // Counts both brackets: for "[abc]" q stands four past the opening one, and 5 is
            // returned.
            return q - pIdx + 1;
        }
        ok = pc == ch;
        return 1;
    };
    while (vi < v.size()) {
        if (pi < pat.size() && pat[pi] == u'%' && !(pi > 0 && !escape.isNull() && pat[pi - 1] == escape.toCaseFolded())) {
            // Remembers the place after the % and where in the value it began, first letting it
            // cover nothing. A later % replaces an earlier one, so one pair of positions is
            // enough.
            starP = ++pi;
            starV = vi;
            continue;
        }
        if (pi < pat.size()) {
            bool ok = false;
            const qsizetype len = matchOne(pi, v[vi], ok);
            if (ok) { pi += len; ++vi; continue; }
        }
        if (starP < 0)
            return false;
        // Lets the last % cover one more character and tries again. With "abcbd" against "a%bd",
        // the first b fits but c does not match d; the % grows to "bc" and the rest then fits.
        pi = starP;
        vi = ++starV;
    }
    while (pi < pat.size() && pat[pi] == u'%') ++pi;
    // The value is used up, so it matches when nothing but % was left in the pattern.
    return pi == pat.size();
}

namespace {
// The letter under a character's accents, from a table made once: the comparison runs under
// every index search and sort, and decomposing each time allocates.
QChar baseLetter(QChar c)
{
    if (c.unicode() < 0x80)
        return c;
    // One entry per UTF-16 unit, 128 KB in all. A static local is initialised once even when
    // several threads arrive together, and is just read afterwards.
    static const std::vector<char16_t> table = [] {
        std::vector<char16_t> t(0x10000);
        for (char32_t u = 0; u < 0x10000; ++u) {
            const QString d = u < 0x80 ? QString() : QString(QChar(char16_t(u))).normalized(QString::NormalizationForm_D);
            // The first unit of the canonical decomposition is the base letter: "ç" gives "c". A
            // character that does not decompose maps to itself.
            t[u] = d.isEmpty() ? char16_t(u) : d[0].unicode();
        }
        return t;
    }();
    return QChar(table[c.unicode()]);
}

// Steps through UTF-16 units, of a QStringView or decoded from UTF-8 bytes, so both forms of the
// comparison see the same units (a character past U+FFFF as its two surrogates).
struct Utf16Units {
    const char *p;
    const char *end;
    // Zero means nothing is waiting; it cannot be confused with a real value, since low surrogates
    // start at 0xDC00.
    char16_t pendingLow = 0;
    bool next(char16_t &out)
    {
        if (pendingLow) {
            out = std::exchange(pendingLow, 0);
            return true;
        }
        if (p >= end)
            return false;
        // The lead byte tells how many bytes follow; one that cannot lead a sequence becomes
        // U+FFFD and reading goes on with the next byte.
        const auto c = static_cast<unsigned char>(*p);
        char32_t u;
        int more;
        if (c < 0x80) { u = c; more = 0; }
        else if ((c & 0xE0) == 0xC0) { u = c & 0x1F; more = 1; }
        else if ((c & 0xF0) == 0xE0) { u = c & 0x0F; more = 2; }
        else if ((c & 0xF8) == 0xF0) { u = c & 0x07; more = 3; }
        else { u = 0xFFFD; more = 0; }
        ++p;
        for (; more > 0; --more) {
            // A sequence cut short also gives U+FFFD. The byte that broke it is not consumed, so
            // it is read next as a lead byte of its own.
            if (p >= end || (static_cast<unsigned char>(*p) & 0xC0) != 0x80) {
                u = 0xFFFD;
                break;
            }
            u = (u << 6) | (static_cast<unsigned char>(*p++) & 0x3F);
        }
        if (u >= 0x10000 && u <= 0x10FFFF) {
            // U+1F600 leaves 0xF600, which gives 0xD83D now and 0xDE00 on the next call.
            u -= 0x10000;
            out = char16_t(0xD800 + (u >> 10));
            pendingLow = char16_t(0xDC00 + (u & 0x3FF));
            return true;
        }
        out = u > 0x10FFFF ? char16_t(0xFFFD) : char16_t(u);
        return true;
    }
};

struct ViewUnits {
    QStringView s;
    qsizetype i = 0;
    bool next(char16_t &out)
    {
        if (i >= s.size())
            return false;
        out = s[i++].unicode();
        return true;
    }
};

// Case-insensitive, accents after their base letter, the shorter first when one is the start of
// the other; trailing blanks are cut by the caller.
template <typename Units>
int compareUnits(Units a, Units b)
{
    // Holds the first accent difference and decides just when the texts are otherwise equal:
    // "coté" sorts after "cote" but before "cotez".
    int secondary = 0;
    for (;;) {
        char16_t ux, uy;
        const bool hx = a.next(ux), hy = b.next(uy);
        if (!hx || !hy) {
            // One text ended first, and length outranks any accent difference found so far.
            if (hx != hy)
                return hx ? 1 : -1;
            return secondary;
        }
        QChar x(ux), y(uy);
        // Equal units need neither folding nor the table, which is the usual case in a shared
        // prefix.
        if (x == y) continue;
        x = x.toCaseFolded();
        y = y.toCaseFolded();
        if (x == y) continue;
        const QChar bx = baseLetter(x), by = baseLetter(y);
        if (bx != by)
            return bx < by ? -1 : 1;
        // At this point the letters differ by accent alone; the order of their code units puts "e"
        // before "é".
        if (!secondary)
            secondary = x < y ? -1 : 1;
    }
}
} // namespace

// Blanks at the end do not count, so "01" equals a CHAR value padded to "01  ".
int compareText(QStringView a, QStringView b)
{
    while (!a.isEmpty() && a.back() == u' ') a.chop(1);
    while (!b.isEmpty() && b.back() == u' ') b.chop(1);
    return compareUnits(ViewUnits{a}, ViewUnits{b});
}

// Takes lengths in bytes and needs no terminating zero. Must order as compareText() does, which is
// why both go through compareUnits(). Cutting blanks by byte is sound, as 0x20 never occurs inside
// a multi-byte sequence.
int compareTextUtf8(const char *a, int aBytes, const char *b, int bBytes)
{
    while (aBytes > 0 && a[aBytes - 1] == ' ') --aBytes;
    while (bBytes > 0 && b[bBytes - 1] == ' ') --bBytes;
    return compareUnits(Utf16Units{a, a + aBytes}, Utf16Units{b, b + bBytes});
}

namespace {
// Lets callers name a parameter with or without its colon. The view points into `name`, which must
// outlive it.
QStringView bareName(const QString &name)
{
    return name.startsWith(u':') ? QStringView(name).mid(1) : QStringView(name);
}
} // namespace

// Gives, for each placeholder in order, the position of its value in `params`. A name that stands
// twice in `names` gets the same position twice, and values no placeholder asks for are ignored.
QList<int> paramIndexes(const QStringList &names, const cv::data::Params &params)
{
    QList<int> out(names.size(), -1);
    // a few names: scanning beats building a table
    if (qint64(names.size()) * params.size() <= 64) {
        for (qsizetype i = 0; i < names.size(); ++i)
            for (qsizetype j = 0; j < params.size(); ++j)
                if (bareName(params[j].name).compare(names[i], Qt::CaseInsensitive) == 0) {
                    out[i] = int(j);
                    break;
                }
    } else {
        QHash<QString, int> byName;
        byName.reserve(params.size());
        for (qsizetype j = 0; j < params.size(); ++j) {
            const QString key = bareName(params[j].name).toString().toLower();
            // Keeps the first of two values with the same name, as the scan above does, so the
            // result does not depend on which branch ran.
            if (!byName.contains(key))
                byName.insert(key, int(j));
        }
        // This lookup is exact, so `names` must be in lower case, as prepare() stores them.
        for (qsizetype i = 0; i < names.size(); ++i)
            out[i] = byName.value(names[i], -1);
    }
    // A placeholder without a value stops the statement here with its name in the message, instead
    // of being bound as null.
    for (qsizetype i = 0; i < names.size(); ++i)
        if (out[i] < 0)
            throw DbError(QStringLiteral("sql"), QStringLiteral("parameter :%1 has no value").arg(names[i]));
    return out;
}

// True when each non-empty piece between semicolons starts with one of these words and there is at
// least one: "BEGIN; COMMIT" passes, "BEGIN; Select 1" and an empty script do not.
bool onlyTransactionControl(const QString &script)
{
    static const QStringList control = {QStringLiteral("BEGIN"), QStringLiteral("COMMIT"), QStringLiteral("END"),
                                        QStringLiteral("ROLLBACK"), QStringLiteral("SAVEPOINT"), QStringLiteral("RELEASE")};
    bool any = false;
    for (const QString &part : script.split(u';')) {
        const QString first = part.trimmed().section(u' ', 0, 0).section(u'\n', 0, 0).trimmed();
        if (first.isEmpty())
            continue;
        if (!control.contains(first, Qt::CaseInsensitive))
            return false;
        any = true;
    }
    return any;
}

// Gives each result column the spelling the client wrote, where the engine may report another
// case. An entry left empty means the select list tells nothing about that column.
QStringList servedNames(const QList<SelectItem> &selectList, const QStringList &engine)
{
    const qsizetype n = engine.size();
    QStringList out;
    out.resize(n);
    qsizetype firstStar = -1, lastStar = -1;
    for (qsizetype i = 0; i < selectList.size(); ++i)
        if (selectList[i].kind == SelectItem::Star) {
            if (firstStar < 0) firstStar = i;
            lastStar = i;
        }
    // How many columns a star stands for is unknown, so with stars the other entries just must not
    // outnumber the columns; without one the counts must be equal.
    const qsizetype stars = firstStar < 0 ? 0
        : std::count_if(selectList.begin(), selectList.end(), [](const SelectItem &s) { return s.kind == SelectItem::Star; });
    // every column then has its entry, or the list was misread and tells nothing
    if (stars == 0 ? selectList.size() != n : selectList.size() - stars > n)
        return out;
    auto take = [&](qsizetype column, const SelectItem &item) {
        switch (item.kind) {
        case SelectItem::Named:
        case SelectItem::Column:
            // The written name is taken when it differs from the engine's in case at most, so a
            // misplaced entry cannot rename a column.
            if (engine[column].compare(item.name, Qt::CaseInsensitive) == 0)
                out[column] = item.name;
            break;
        case SelectItem::Expression:
            // An expression has no name to compare, so its source text replaces whatever the
            // engine calls the column.
            out[column] = item.name;
            break;
        case SelectItem::Star:
            break;
        }
    };
    // Entries before the first star are placed from the left, those after the last star from the
    // right. For "Id, t.*, Nome" over four columns, Id goes to 0 and Nome to 4 - 1 + 0 = 3,
    // leaving 1 and 2 empty. Entries between two stars have no known place and are skipped.
    const qsizetype before = stars == 0 ? n : firstStar;
    for (qsizetype i = 0; i < before; ++i)
        take(i, selectList[i]);
    if (stars == 0)
        return out;
    const qsizetype after = selectList.size() - 1 - lastStar;
    for (qsizetype j = 0; j < after; ++j)
        take(n - after + j, selectList[lastStar + 1 + j]);
    return out;
}

// The first word that matches wins when the text spells a name in several ways; a name not found
// comes back as it was given.
QString spelledAs(const QStringList &words, const QString &name)
{
    for (const auto &w : words)
        if (w.compare(name, Qt::CaseInsensitive) == 0)
            return w;
    return name;
}

} // namespace cv::db::sql
