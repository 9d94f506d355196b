/*
 * Turns the text of an expression into a tree of nodes and computes it over dataset rows. The text
 * is cut into tokens, a recursive-descent parser arranges them by precedence, and field names are
 * resolved to slots while parsing. evaluate() computes the tree for one row through a Reader;
 * evaluateAggregate() handles SUM, COUNT and the like over many rows and calls evaluate() for each
 * function's argument. Comparisons, IN, MIN and MAX share the ordering of compareValues(). A null
 * operand makes arithmetic null and a comparison false, and a faulty expression throws
 * DataSetError.
 */
#include "platform/data/Expression.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/WallTime.h"

#include <QDateTime>
#include <QRegularExpression>
#include <cmath>

namespace cv::data::expr {

namespace {

// Words such as AND, LIKE or NULL have no kind of their own; they arrive as Ident and the parser
// recognizes them by their text.
enum class Tok { End, Ident, Number, Text, LParen, RParen, Comma, Star, Plus, Minus, Slash, Eq, Ne, Lt, Le, Gt, Ge };

// text is filled for names, numbers and quoted texts only. pos is the 0-based start in the
// expression, kept for error messages.
struct Token {
    Tok kind = Tok::End;
    QString text;
    int pos = 0;
};

// Positions are 0-based inside and shown from 1, so an error at the first character reads "posição
// 1".
[[noreturn]] void syntaxError(const QString &text, int pos)
{
    throw DataSetError(QStringLiteral("Erro na expressão \"%1\" na posição %2").arg(text).arg(pos + 1));
}

// The list always closes with an End token placed at the length of the text. The parser looks at
// the next token without a bounds check and relies on it.
std::vector<Token> tokenize(const QString &s)
{
    std::vector<Token> out;
    int i = 0;
    const int n = int(s.size());
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) { ++i; continue; }
        Token t;
        t.pos = i;
        if (c == u'\'' || c == u'"') {
            // Doubled quote inside a text is one quote.
            const QChar q = c;
            ++i;
            QString v;
            // 'a''b' gives a'b. A text that is never closed is reported at its opening quote, not
            // at the end of the expression.
            for (;;) {
                if (i >= n)
                    syntaxError(s, t.pos);
                if (s[i] == q) {
                    if (i + 1 < n && s[i + 1] == q) { v += q; i += 2; continue; }
                    ++i;
                    break;
                }
                v += s[i++];
            }
            t.kind = Tok::Text;
            t.text = v;
        } else if (c == u'[') {
            // Brackets let a name hold spaces or signs that would otherwise split it: [Peso Bruto]
            // is one Ident. The first closing bracket ends the name.
            const int end = int(s.indexOf(u']', i));
            if (end < 0)
                syntaxError(s, i);
            t.kind = Tok::Ident;
            t.text = s.mid(i + 1, end - i - 1);
            i = end + 1;
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && s[i + 1].isDigit())) {
            // Digits and points are taken together, so 1.2.3 becomes one token and is refused when
            // parsePrimary() converts it. A sign is not part of the number; -5 is Minus followed
            // by 5.
            int j = i;
            while (j < n && (s[j].isDigit() || s[j] == u'.'))
                ++j;
            t.kind = Tok::Number;
            t.text = s.mid(i, j - i);
            i = j;
        } else if (c.isLetter() || c == u'_') {
            int j = i;
            while (j < n && (s[j].isLetterOrNumber() || s[j] == u'_'))
                ++j;
            t.kind = Tok::Ident;
            t.text = s.mid(i, j - i);
            i = j;
        } else {
            // From here s[i] is the character after c, which is what the two-character operators
            // look at.
            ++i;
            switch (c.unicode()) {
            case '(': t.kind = Tok::LParen; break;
            case ')': t.kind = Tok::RParen; break;
            case ',': t.kind = Tok::Comma; break;
            case '*': t.kind = Tok::Star; break;
            case '+': t.kind = Tok::Plus; break;
            case '-': t.kind = Tok::Minus; break;
            case '/': t.kind = Tok::Slash; break;
            case '=': t.kind = Tok::Eq; break;
            case '<':
                if (i < n && s[i] == u'>') { t.kind = Tok::Ne; ++i; }
                else if (i < n && s[i] == u'=') { t.kind = Tok::Le; ++i; }
                else t.kind = Tok::Lt;
                break;
            case '>':
                if (i < n && s[i] == u'=') { t.kind = Tok::Ge; ++i; }
                else t.kind = Tok::Gt;
                break;
            // != is another spelling of <>; a lone ! is an error.
            case '!':
                if (i < n && s[i] == u'=') { t.kind = Tok::Ne; ++i; break; }
                syntaxError(s, t.pos);
            default:
                syntaxError(s, t.pos);
            }
        }
        out.push_back(std::move(t));
    }
    Token end;
    end.pos = n;
    out.push_back(end);
    return out;
}

using NodePtr = std::unique_ptr<Node>;

// Null operands are left out, so args holds exactly the operands that exist and a leaf has none.
NodePtr make(Op op, NodePtr a = {}, NodePtr b = {})
{
    auto n = std::make_unique<Node>();
    n->op = op;
    if (a) n->args.push_back(std::move(a));
    if (b) n->args.push_back(std::move(b));
    return n;
}

// One method per level of precedence, from loosest to tightest: OR, AND, NOT, comparison, sum,
// product, unary minus, primary. Each calls the next tighter one for its operands, so 1 + 2 * 3
// groups as 1 + (2 * 3). The text and the resolver are held by reference and must outlive the
// parser.
class Parser {
public:
    Parser(const QString &text, const Resolver &resolve) : m_text(text), m_toks(tokenize(text)), m_resolve(resolve) {}

    NodePtr parseAll()
    {
        NodePtr n = parseOr();
        // Anything left after a complete expression is an error: in "A B" the second name is
        // reported instead of ignored.
        if (peek().kind != Tok::End)
            syntaxError(m_text, peek().pos);
        return n;
    }

private:
    const Token &peek() const { return m_toks[m_pos]; }
    Token take() { return m_toks[m_pos++]; }
    // Moves on only when the word matches, so a caller can try several words in turn.
    bool keyword(const char *kw)
    {
        if (peek().kind == Tok::Ident && peek().text.compare(QLatin1String(kw), Qt::CaseInsensitive) == 0) {
            ++m_pos;
            return true;
        }
        return false;
    }
    void expect(Tok k)
    {
        if (peek().kind != k)
            syntaxError(m_text, peek().pos);
        ++m_pos;
    }

    NodePtr parseOr()
    {
        NodePtr l = parseAnd();
        while (keyword("OR"))
            l = make(Op::Or, std::move(l), parseAnd());
        return l;
    }
    NodePtr parseAnd()
    {
        NodePtr l = parseNot();
        while (keyword("AND"))
            l = make(Op::And, std::move(l), parseNot());
        return l;
    }
    // NOT is looser than a comparison: NOT A = 1 means NOT (A = 1).
    NodePtr parseNot()
    {
        if (keyword("NOT"))
            return make(Op::Not, parseNot());
        return parseCompare();
    }
    // Takes one comparison at most, so the second sign in A = B = C is left over and refused
    // further up. NOT is accepted here only after IS; the negated form of LIKE or IN is written
    // NOT A LIKE 'x'.
    NodePtr parseCompare()
    {
        NodePtr l = parseAdd();
        const Tok k = peek().kind;
        Op op;
        switch (k) {
        case Tok::Eq: op = Op::Eq; break;
        case Tok::Ne: op = Op::Ne; break;
        case Tok::Lt: op = Op::Lt; break;
        case Tok::Le: op = Op::Le; break;
        case Tok::Gt: op = Op::Gt; break;
        case Tok::Ge: op = Op::Ge; break;
        default:
            if (keyword("IS")) {
                const bool negate = keyword("NOT");
                if (!keyword("NULL"))
                    syntaxError(m_text, peek().pos);
                return make(negate ? Op::IsNotNull : Op::IsNull, std::move(l));
            }
            if (keyword("LIKE"))
                return make(Op::Like, std::move(l), parseAdd());
            if (keyword("IN")) {
                // args[0] is the tested value and the list follows from args[1], which evaluate()
                // depends on. An empty list is a syntax error.
                auto n = make(Op::In, std::move(l));
                expect(Tok::LParen);
                n->args.push_back(parseAdd());
                while (peek().kind == Tok::Comma) {
                    ++m_pos;
                    n->args.push_back(parseAdd());
                }
                expect(Tok::RParen);
                return n;
            }
            return l;
        }
        ++m_pos;
        return make(op, std::move(l), parseAdd());
    }
    // The loop groups from the left: 10 - 3 - 2 becomes (10 - 3) - 2 = 5, where recursion on the
    // right would give 9.
    NodePtr parseAdd()
    {
        NodePtr l = parseMul();
        for (;;) {
            if (peek().kind == Tok::Plus) { ++m_pos; l = make(Op::Add, std::move(l), parseMul()); }
            else if (peek().kind == Tok::Minus) { ++m_pos; l = make(Op::Sub, std::move(l), parseMul()); }
            else return l;
        }
    }
    NodePtr parseMul()
    {
        NodePtr l = parseUnary();
        for (;;) {
            if (peek().kind == Tok::Star) { ++m_pos; l = make(Op::Mul, std::move(l), parseUnary()); }
            else if (peek().kind == Tok::Slash) { ++m_pos; l = make(Op::Div, std::move(l), parseUnary()); }
            else return l;
        }
    }
    NodePtr parseUnary()
    {
        // The operand is again a unary, so --5 is accepted, and the minus binds before a product:
        // -2 * 3 is (-2) * 3.
        if (peek().kind == Tok::Minus) {
            ++m_pos;
            return make(Op::Neg, parseUnary());
        }
        return parsePrimary();
    }
    NodePtr parsePrimary()
    {
        const Token t = take();
        switch (t.kind) {
        case Tok::Number: {
            auto n = make(Op::Literal);
            bool ok = false;
            // The point decides the type, and with it the later arithmetic: 1 + 2 stays a whole
            // number, 1.0 + 2 is a double. A whole number beyond 64 bits clears ok and is refused.
            if (t.text.contains(u'.'))
                n->value = t.text.toDouble(&ok);
            else
                n->value = QVariant(qlonglong(t.text.toLongLong(&ok)));
            if (!ok)
                syntaxError(m_text, t.pos);
            return n;
        }
        case Tok::Text: {
            auto n = make(Op::Literal);
            n->value = t.text;
            return n;
        }
        case Tok::LParen: {
            // Parentheses start again at the loosest level, so a whole condition may stand inside
            // them.
            NodePtr n = parseOr();
            expect(Tok::RParen);
            return n;
        }
        case Tok::Ident: {
            // A name before a parenthesis is a function call whatever fields exist. After that the
            // constants are tested, and only what remains goes to the resolver.
            if (peek().kind == Tok::LParen)
                return parseCall(t);
            // A Literal whose value is never set is the null constant.
            if (t.text.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0)
                return make(Op::Literal);
            if (t.text.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0) {
                auto n = make(Op::Literal);
                n->value = true;
                return n;
            }
            if (t.text.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0) {
                auto n = make(Op::Literal);
                n->value = false;
                return n;
            }
            auto n = make(Op::Field);
            // Resolving here makes an unknown name fail once, before any row is read, and leaves
            // only a slot lookup for each row.
            if (!m_resolve(t.text, n->field))
                throw DataSetError(QStringLiteral("Campo '%1' não encontrado").arg(t.text));
            return n;
        }
        default:
            syntaxError(m_text, t.pos);
        }
    }
    NodePtr parseCall(const Token &name)
    {
        static const std::pair<const char *, Op> functions[] = {
            {"SUM", Op::Sum}, {"COUNT", Op::Count}, {"MIN", Op::Min}, {"MAX", Op::Max}, {"AVG", Op::Avg},
            {"UPPER", Op::Upper}, {"LOWER", Op::Lower}, {"TRIM", Op::Trim}};
        // Literal serves as "not found", since no function name maps to it.
        Op op = Op::Literal;
        for (const auto &[fname, fop] : functions)
            if (name.text.compare(QLatin1String(fname), Qt::CaseInsensitive) == 0)
                op = fop;
        if (op == Op::Literal)
            syntaxError(m_text, name.pos);
        expect(Tok::LParen);
        // COUNT(*) has its own operation because it counts every row, while COUNT(x) skips the
        // rows where x is null.
        if (op == Op::Count && peek().kind == Tok::Star) {
            ++m_pos;
            expect(Tok::RParen);
            return make(Op::CountAll);
        }
        NodePtr arg = parseOr();
        expect(Tok::RParen);
        const bool aggregate = op == Op::Sum || op == Op::Count || op == Op::Min || op == Op::Max || op == Op::Avg;
        if (aggregate && hasAggregate(*arg))
            syntaxError(m_text, name.pos);   // SUM(SUM(x)) means nothing
        return make(op, std::move(arg));
    }

    const QString &m_text;
    std::vector<Token> m_toks;
    size_t m_pos = 0;
    const Resolver &m_resolve;
};

bool isText(const QVariant &v) { return v.metaType().id() == QMetaType::QString; }
bool isDateKind(const QVariant &v)
{
    const int t = v.metaType().id();
    return t == QMetaType::QDate || t == QMetaType::QDateTime || t == QMetaType::QTime;
}

// Brings the date kinds to one type for comparison. A bare time is put on a fixed day and a text
// is parsed; other kinds, and text in no known format, give an invalid date-time.
QDateTime toDateTime(const QVariant &v)
{
    switch (v.metaType().id()) {
    case QMetaType::QDate: return wallDateTime(v.toDate());
    case QMetaType::QDateTime: return toWall(v.toDateTime());
    case QMetaType::QTime: return wallDateTime(QDate(1899, 12, 30), v.toTime());
    case QMetaType::QString: return parseDateTime(v.toString());
    default: return {};
    }
}

// '*' matches any run of characters (the platform's partial compare).
bool wildcardMatch(const QString &value, const QString &pattern, bool ci)
{
    const Qt::CaseSensitivity cs = ci ? Qt::CaseInsensitive : Qt::CaseSensitive;
    // The first piece must open the value, the last must close it and the others must appear
    // between them in order. For "AB*C*" and "ABxCy": AB matches at 0, C is found at 3, and the
    // empty last piece accepts the rest.
    const QStringList parts = pattern.split(u'*');
    qsizetype pos = 0;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString &p = parts[i];
        if (i == 0) {
            if (!value.startsWith(p, cs))
                return false;
            pos = p.size();
        } else if (i == parts.size() - 1) {
            // The length test keeps the last piece from reusing characters already matched: "A*A"
            // does not match "A", since after the first piece no character is left.
            return p.isEmpty() || (value.size() - pos >= p.size() && value.endsWith(p, cs));
        } else {
            const qsizetype at = value.indexOf(p, pos, cs);
            if (at < 0)
                return false;
            pos = at + p.size();
        }
    }
    // Reached only when the pattern has no '*': the single piece must then be the whole value and
    // not just its beginning.
    return value.size() == pos;
}

bool likeMatch(const QString &value, const QString &pattern, bool ci)
{
    // Builds a regular expression in which % is any run and _ one character; everything else is
    // escaped, so a point or parenthesis stands for itself. It is anchored at both ends, so 'AB%'
    // matches "ABC" but not "xABC", and % also runs across line breaks.
    QString rx;
    for (const QChar c : pattern) {
        if (c == u'%') rx += QStringLiteral(".*");
        else if (c == u'_') rx += u'.';
        else rx += QRegularExpression::escape(QString(c));
    }
    QRegularExpression re(QRegularExpression::anchoredPattern(rx),
                          ci ? QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption
                             : QRegularExpression::DotMatchesEverythingOption);
    return re.match(value).hasMatch();
}

QVariant arith(Op op, const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return {};
    // Two texts are joined; a text with a number falls through to the numeric sum below.
    if (op == Op::Add && isText(a) && isText(b))
        return a.toString() + b.toString();
    const bool ints = a.metaType().id() != QMetaType::Double && b.metaType().id() != QMetaType::Double
                      && isNumeric(a) && isNumeric(b);
    // Whole numbers are computed in 64 bits, because a double would lose the last digits of values
    // above 2^53. Division is kept out so that 7 / 2 gives 3.5 and not 3.
    if (ints && op != Op::Div) {
        const qlonglong x = a.toLongLong(), y = b.toLongLong();
        switch (op) {
        case Op::Add: return x + y;
        case Op::Sub: return x - y;
        case Op::Mul: return x * y;
        default: break;
        }
    }
    const double x = a.toDouble(), y = b.toDouble();
    switch (op) {
    case Op::Add: return x + y;
    case Op::Sub: return x - y;
    case Op::Mul: return x * y;
    // Dividing by zero gives a null, so a row with a zero divisor does not stop the evaluation and
    // a comparison on the result is false.
    case Op::Div: return y == 0 ? QVariant() : QVariant(x / y);
    default: return {};
    }
}

// Equality with partial compare: a text holding '*' compared to a field matches as a pattern.
bool equalsWithPattern(const QVariant &a, const QVariant &b, const Options &o)
{
    // Only b, the right operand or the IN item, is read as a pattern; an asterisk in the left
    // value is an ordinary character.
    if (o.partialCompare && isText(a) && isText(b)) {
        const QString pb = b.toString();
        if (pb.contains(u'*'))
            return wildcardMatch(a.toString(), pb, o.caseInsensitive);
    }
    return compareValues(a, b, o.caseInsensitive) == 0;
}

} // namespace

// Booleans and texts are not numeric here, even a text of digits; compareValues() has a separate
// step for those.
bool isNumeric(const QVariant &v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Long: case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

// The first format that fits wins, and the day comes first in those with slashes: 03/04/2024 is 3
// April whatever the workstation's locale. An invalid date-time means that none fitted.
QDateTime parseDateTime(const QString &text)
{
    const QString s = text.trimmed();
    static const char *const formats[] = {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy", "d/M/yyyy",
                                          "dd/MM/yy", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss",
                                          "yyyy-MM-ddTHH:mm:ss.zzz", "yyyy-MM-dd"};
    for (const char *f : formats) {
        const QString fmt = QLatin1String(f);
        if (fmt.contains(u'H')) {
            const QDateTime dt = QDateTime::fromString(s, fmt);
            if (dt.isValid())
                return toWall(dt);
        } else {
            QDate d = QDate::fromString(s, fmt);
            if (d.isValid()) {
                // Qt reads a two-digit year as 19yy. Years before 1950 move up a century: 05/03/24
                // is read as 1924 and becomes 2024, while 05/03/75 stays in 1975.
                if (fmt.endsWith(QLatin1String("yy")) && !fmt.endsWith(QLatin1String("yyyy")) && d.year() < 1950)
                    d = d.addYears(100);
                return wallDateTime(d);
            }
        }
    }
    return {};
}

// Gives -1, 0 or 1. The steps go from equal kinds to looser conversions and the first that applies
// decides, so moving one changes how mixed kinds compare.
int compareValues(const QVariant &a, const QVariant &b, bool caseInsensitive)
{
    const bool an = a.isNull(), bn = b.isNull();
    // A null sorts before any value and equals another null, which gives sorting a complete order.
    // evaluate() turns null operands away before a comparison, so in an expression NULL = NULL is
    // still false.
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
    const int ta = a.metaType().id(), tb = b.metaType().id();
    if (ta == QMetaType::QString && tb == QMetaType::QString) {
        const int c = static_cast<const QString *>(a.constData())->compare(
            *static_cast<const QString *>(b.constData()), caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    // The casts below read the variant's storage directly, so each case label and its cast must
    // name the same type.
    if (ta == tb) {
        // Same kinds compare without conversions (a date-time conversion costs a time-zone lookup).
        switch (ta) {
        case QMetaType::Double: {
            const double x = *static_cast<const double *>(a.constData()), y = *static_cast<const double *>(b.constData());
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        case QMetaType::LongLong: {
            const qlonglong x = *static_cast<const qlonglong *>(a.constData()), y = *static_cast<const qlonglong *>(b.constData());
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        case QMetaType::Int: {
            const int x = *static_cast<const int *>(a.constData()), y = *static_cast<const int *>(b.constData());
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        case QMetaType::QDate: {
            const QDate &x = *static_cast<const QDate *>(a.constData()), &y = *static_cast<const QDate *>(b.constData());
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        case QMetaType::QDateTime: {
            const QDateTime &x = *static_cast<const QDateTime *>(a.constData()), &y = *static_cast<const QDateTime *>(b.constData());
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        default:
            break;
        }
    }
    if (isNumeric(a) && isNumeric(b)) {
        if (ta != QMetaType::Double && tb != QMetaType::Double && ta != QMetaType::Float && tb != QMetaType::Float) {
            const qlonglong x = a.toLongLong(), y = b.toLongLong();
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // One date operand is enough to compare both as date-times, so a date field can be tested
    // against a text such as '05/03/2024'. Two bare times need no day and are compared as they
    // are.
    if (isDateKind(a) || isDateKind(b)) {
        if (ta == QMetaType::QTime && tb == QMetaType::QTime) {
            const QTime x = a.toTime(), y = b.toTime();
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        const QDateTime x = toDateTime(a), y = toDateTime(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (ta == QMetaType::Bool || tb == QMetaType::Bool) {
        const bool x = a.toBool(), y = b.toBool();
        // False comes before true.
        return x == y ? 0 : (x ? 1 : -1);
    }
    // A text may use a comma as its decimal separator: "2,5" equals 2.5. "1.234,5" turns into
    // "1.234.5", which is no number, so that pair is compared as text at the end.
    if ((isNumeric(a) && tb == QMetaType::QString) || (ta == QMetaType::QString && isNumeric(b))) {
        bool ok1 = false, ok2 = false;
        const double x = a.toString().trimmed().replace(u',', u'.').toDouble(&ok1);
        const double y = b.toString().trimmed().replace(u',', u'.').toDouble(&ok2);
        if (ok1 && ok2)
            return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (ta == QMetaType::QByteArray && tb == QMetaType::QByteArray) {
        const int c = a.toByteArray().compare(b.toByteArray());
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    const int c = a.toString().compare(b.toString(), caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// The result is never null: a syntax error or an unknown field throws. The resolver is needed only
// during this call.
std::unique_ptr<Node> parse(const QString &text, const Resolver &resolve)
{
    Parser p(text, resolve);
    return p.parseAll();
}

// Looks through the whole tree, so an aggregate deep inside a sum is found too. The parser uses it
// to refuse one aggregate within another.
bool hasAggregate(const Node &n)
{
    switch (n.op) {
    case Op::Sum: case Op::Count: case Op::CountAll: case Op::Min: case Op::Max: case Op::Avg:
        return true;
    default:
        break;
    }
    for (const auto &a : n.args)
        if (hasAggregate(*a))
            return true;
    return false;
}

// Does not look inside aggregates, whose fields are read row by row: SUM(Peso) has no bare field,
// SUM(Peso) + Valor has one, and evaluateAggregate() would throw for it.
bool hasBareField(const Node &n)
{
    switch (n.op) {
    case Op::Field: return true;
    case Op::Sum: case Op::Count: case Op::CountAll: case Op::Min: case Op::Max: case Op::Avg: return false;
    default: break;
    }
    for (const auto &a : n.args)
        if (hasBareField(*a))
            return true;
    return false;
}

// A null counts as false. Other kinds go by QVariant::toBool, so a non-zero number is true and a
// field can stand alone as a condition.
bool isTrue(const QVariant &v)
{
    return !v.isNull() && v.metaType().id() == QMetaType::Bool ? v.toBool() : (!v.isNull() && v.toBool());
}

QVariant evaluate(const Node &n, const Reader &read, const Options &o)
{
    // Operands are computed only when asked for, which lets OR, AND and IN stop as soon as the
    // result is known.
    auto arg = [&](size_t i) { return evaluate(*n.args[i], read, o); };
    switch (n.op) {
    case Op::Literal: return n.value;
    case Op::Field: return read(n.field.slot);
    case Op::Or: return isTrue(arg(0)) || isTrue(arg(1));
    case Op::And: return isTrue(arg(0)) && isTrue(arg(1));
    // Logic has two values, not three: with A null, A = 1 is false and NOT A = 1 is therefore
    // true.
    case Op::Not: return !isTrue(arg(0));
    case Op::Eq: case Op::Ne: {
        const QVariant a = arg(0), b = arg(1);
        if (a.isNull() || b.isNull())
            return false;   // as SQL: only IS NULL finds nulls
        const bool eq = equalsWithPattern(a, b, o);
        return n.op == Op::Eq ? eq : !eq;
    }
    case Op::Lt: case Op::Le: case Op::Gt: case Op::Ge: {
        const QVariant a = arg(0), b = arg(1);
        if (a.isNull() || b.isNull())
            return false;
        const int c = compareValues(a, b, o.caseInsensitive);
        switch (n.op) {
        case Op::Lt: return c < 0;
        case Op::Le: return c <= 0;
        case Op::Gt: return c > 0;
        default: return c >= 0;
        }
    }
    case Op::Like: {
        const QVariant a = arg(0), b = arg(1);
        if (a.isNull() || b.isNull())
            return false;
        return likeMatch(a.toString(), b.toString(), o.caseInsensitive);
    }
    case Op::IsNull: return arg(0).isNull();
    case Op::IsNotNull: return !arg(0).isNull();
    case Op::In: {
        const QVariant a = arg(0);
        if (a.isNull())
            return false;
        // Items are compared like the right side of =, patterns included, so a list may mix plain
        // values with texts such as 'AB*'.
        for (size_t i = 1; i < n.args.size(); ++i)
            if (equalsWithPattern(a, arg(i), o))
                return true;
        return false;
    }
    case Op::Add: case Op::Sub: case Op::Mul: case Op::Div: return arith(n.op, arg(0), arg(1));
    case Op::Neg: {
        const QVariant a = arg(0);
        if (a.isNull()) return {};
        return a.metaType().id() == QMetaType::Double ? QVariant(-a.toDouble()) : QVariant(-a.toLongLong());
    }
    case Op::Upper: { const QVariant a = arg(0); return a.isNull() ? a : QVariant(a.toString().toUpper()); }
    case Op::Lower: { const QVariant a = arg(0); return a.isNull() ? a : QVariant(a.toString().toLower()); }
    case Op::Trim: { const QVariant a = arg(0); return a.isNull() ? a : QVariant(a.toString().trimmed()); }
    default:
        // An aggregate has no value for a single row; such a tree belongs in evaluateAggregate().
        throw DataSetError(QStringLiteral("Função de agregação fora de um agregado"));
    }
}

namespace {
// Both sums run side by side because only after the last row is it known whether every value was
// whole. best stays null until the first value of a MIN or MAX.
struct AggState {
    double sum = 0;
    bool allInts = true;
    qlonglong isum = 0;
    qint64 count = 0;
    QVariant best;
};
} // namespace

// forEachRow runs once for each aggregate in the expression, so it must be able to go through the
// rows again: SUM(A) / COUNT(B) makes two passes.
QVariant evaluateAggregate(const Node &n, const std::function<void(const std::function<void(const Reader &)> &)> &forEachRow)
{
    switch (n.op) {
    case Op::Sum: case Op::Count: case Op::CountAll: case Op::Min: case Op::Max: case Op::Avg: {
        AggState st;
        const Options o;
        forEachRow([&](const Reader &read) {
            if (n.op == Op::CountAll) { ++st.count; return; }
            const QVariant v = evaluate(*n.args[0], read, o);
            // Nulls are left out of everything except COUNT(*): over 2, null and 4, COUNT is 2,
            // SUM is 6 and AVG is 3.
            if (v.isNull())
                return;
            ++st.count;
            if (n.op == Op::Sum || n.op == Op::Avg) {
                if (v.metaType().id() == QMetaType::Double || !isNumeric(v))
                    st.allInts = false;
                st.sum += v.toDouble();
                st.isum += v.toLongLong();
            } else if (n.op == Op::Min || n.op == Op::Max) {
                // The first value is taken without comparing. compareValues() places null below
                // every value, so MIN would otherwise never leave its null start.
                const int c = st.best.isNull() ? 0 : compareValues(v, st.best, false);
                if (st.best.isNull() || (n.op == Op::Min ? c < 0 : c > 0))
                    st.best = v;
            }
        });
        switch (n.op) {
        case Op::Count: case Op::CountAll: return QVariant(qlonglong(st.count));
        // With no values at all SUM and AVG are null rather than 0, as are MIN and MAX; COUNT is
        // 0. SUM stays whole if every value was: 1 and 2 give 3, 1 and 2.5 give 3.5.
        case Op::Sum: return st.count == 0 ? QVariant() : (st.allInts ? QVariant(st.isum) : QVariant(st.sum));
        case Op::Avg: return st.count == 0 ? QVariant() : QVariant(st.sum / double(st.count));
        default: return st.best;
        }
    }
    case Op::Literal:
        return n.value;
    case Op::Field:
        throw DataSetError(QStringLiteral("Campo fora de uma função de agregação"));
    default: {
        // An expression of aggregates: evaluate each argument over the rows, then combine.
        Node shallow;
        // Each operand is replaced by its computed value, so evaluate() can apply the operator as
        // in any expression: with SUM(A) = 10 and COUNT(B) = 4, SUM(A) / COUNT(B) becomes 10 / 4 =
        // 2.5. No field is left in this tree, which is why the Reader passed below may return
        // nothing.
        shallow.op = n.op;
        for (const auto &a : n.args) {
            auto lit = std::make_unique<Node>();
            lit->value = evaluateAggregate(*a, forEachRow);
            shallow.args.push_back(std::move(lit));
        }
        return evaluate(shallow, [](int) { return QVariant(); }, Options{});
    }
    }
}

} // namespace cv::data::expr
