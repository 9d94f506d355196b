/*
 * Builds the table of boleto rules, one row per bank, finds a row by bank code and turns a
 * document kind into its printed text. The first call to regrasDosBancos runs monta, which
 * combines the small field readers and check-digit rules into the functions that the rows hold. A
 * caller gets a row from regraDoBanco and calls its functions with a title; they keep no state
 * between calls. Printed texts use unchecked fields, but most of them also compute a check digit,
 * so they too can throw CampoInvalido.
 */
#include "collection/banks/RegrasDosBancos.h"

#include "collection/banks/CampoDeBanco.h"
#include "collection/engine/Rotinas.h"
#include "collection/engine/Titulo.h"

#include <QDate>

namespace cv::collection {

namespace {

using T = const TbolTitulo &;

// Fields of the rules. Numeric readers (X (n)) refuse a non-digit with the property's name;
// the printed texts use the unchecked forms, as a stored letter prints as it is.
QString num(const char *propriedade, const QString &valor, int n)
{
    // The check runs on the cut text, not on the stored one: with n = 5, "123" becomes "00123",
    // while "A1234567" becomes "34567" and its letter raises nothing. The exception carries the
    // whole stored value, so the message can show what was typed.
    const QString r = Formatar(valor, n, false, u'0');
    // Only the plain characters 0 to 9 pass. pesos31973 depends on this, since it subtracts '0'
    // from each character without a test of its own.
    for (QChar c : r)
        if (c < u'0' || c > u'9')
            throw CampoInvalido{QString::fromLatin1(propriedade), valor};
    return r;
}
QString z(const QString &valor, int n) { return Formatar(valor, n, false, u'0'); }
QString esq(const QString &valor, int n) { return Formatar(valor, n, true, u' '); }

QString nn(T t, int n) { return num("NossoNumero", t.NossoNumero, n); }
QString ag(T t, int n) { return num("CodigoAgencia", t.Cedente.ContaBancaria.CodigoAgencia, n); }
QString dag(T t, int n) { return num("DigitoAgencia", t.Cedente.ContaBancaria.DigitoAgencia, n); }
QString conta(T t, int n) { return num("NumeroConta", t.Cedente.ContaBancaria.NumeroConta, n); }
QString dconta(T t, int n) { return num("DigitoConta", t.Cedente.ContaBancaria.DigitoConta, n); }
QString ced(T t, int n) { return num("CodigoCedente", t.Cedente.CodigoCedente, n); }
QString cart(T t, int n) { return num("Carteira", t.Carteira, n); }
QString cedEDigito(T t, int n)
{
    // Code and digit are joined before the cut, so the digit keeps the last place and any excess
    // is lost from the front of the code: "12345" and "6" in 7 places give "0123456". An error is
    // reported under CodigoCedente even when the digit is the part that is not numeric.
    return num("CodigoCedente", t.Cedente.CodigoCedente + t.Cedente.DigitoCodigoCedente, n);
}

// Printed (unchecked) forms.
const QString &pAg(T t) { return t.Cedente.ContaBancaria.CodigoAgencia; }
const QString &pDag(T t) { return t.Cedente.ContaBancaria.DigitoAgencia; }
const QString &pConta(T t) { return t.Cedente.ContaBancaria.NumeroConta; }
const QString &pDconta(T t) { return t.Cedente.ContaBancaria.DigitoConta; }
const QString &pCed(T t) { return t.Cedente.CodigoCedente; }
const QString &pDced(T t) { return t.Cedente.DigitoCodigoCedente; }

QString mod11b9(const QString &x) { return Mod11(x, 9, false); }

// The day of an empty date is the platform's day zero, 30 December 1899.
QDate dia(Data d) { return d.vazia() ? QDate(1899, 12, 30) : d.paraQDate(); }
// An empty date gives "99", from the year 1899 that dia answers; a date in 2024 gives "24".
QString ano2(Data d) { return dia(d).toString(QStringLiteral("yy")); }

// Weighted sum whose digit is what is missing to the next multiple of ten: a sum of 57 gives 3,
// and a sum of 60 gives 0 instead of 10. The input must hold digits only and at most 23 of them,
// because the weights are indexed without a bounds test.
QString pesos31973(const QString &x)
{
    // The 23 weights fit the number that dv151 builds: 4 of agency, 9 of account, 1 account digit
    // and 9 of nosso número. The 3197 cycle starts again at the fifteenth weight, where the nosso
    // número begins, so changing a field's width there would misalign the weights.
    static const QString pesos = QStringLiteral("31973197319731319731973");
    int s = 0;
    for (qsizetype i = 0; i < x.size(); ++i)
        s += (x[i].unicode() - u'0') * (pesos[i].unicode() - u'0');
    return QString::number(s % 10 == 0 ? 0 : 10 - s % 10);
}

// Digit rules.
std::function<QString(T)> mod11NN(int n)
{
    // The width is captured by value, so each returned function keeps its own n after this call
    // ends. mod11NN(7), for example, computes over the last seven digits of NossoNumero.
    return [n](T t) { return mod11b9(nn(t, n)); };
}
QString dv001(T t)
{
    // With true as the last argument Mod11 answers the remainder, and here the remainder itself is
    // the digit: 4 stays "4", and 10, which does not fit one place, becomes "X".
    const QString r = Mod11(nn(t, 11), 9, true);
    return r == QLatin1String("10") ? QStringLiteral("X") : r;
}
QString dv021(T t)
{
    // The base 9 digit is only an intermediate: it is appended to the eight digits, and the digit
    // returned is the base 10 one over those nine.
    const QString x = nn(t, 8);
    return Mod11(x + mod11b9(x), 10, false);
}
QString dv041(T t) { return Mod10(nn(t, 10)); }
QString dv237(T t)
{
    // The remainder is turned into its complement to 11: 4 gives 7. Remainder 1 would give 10, so
    // it becomes "P", and remainder 0 would give 11, so it becomes 0.
    const int r = Mod11(cart(t, 2) + nn(t, 11), 7, true).toInt();
    return r == 1 ? QStringLiteral("P") : QString::number(r == 0 ? 0 : 11 - r);
}
QString dv244(T t) { return Mod11(nn(t, 6), 7, false); }
QString dv275(T t) { return Mod10(nn(t, 15) + ag(t, 4) + conta(t, 7)); }
QString dv341(T t) { return Mod10(ag(t, 4) + conta(t, 5) + cart(t, 3) + nn(t, 8)); }
QString dv347(T t) { return mod11b9(cart(t, 2) + nn(t, 6)); }
QString dv389(T t) { return mod11b9(ag(t, 4) + nn(t, 10)); }
QString dv151(T t) { return pesos31973(ag(t, 4) + conta(t, 9) + dconta(t, 1) + nn(t, 9)); }
QString dv399(T t)
{
    // The result is three parts: a first digit over the 13-digit number, a type mark (4 with a due
    // date, 5 without) and a second digit over a sum. That sum adds the number with its first
    // digit and mark, the cedente code and, for type 4, the due date read as ddMMyy; 5 March 2024
    // adds 50324.
    const QString n = nn(t, 13);
    const QString d1 = mod11b9(n);
    const bool comVencimento = !t.DataVencimento.vazia();
    const QString tipo = comVencimento ? QStringLiteral("4") : QStringLiteral("5");
    // 64-bit: the fifteen digits of the first number pass 2,147,483,647.
    qint64 soma = (n + d1 + tipo).toLongLong() + ced(t, 7).toLongLong();
    if (comVencimento)
        soma += dia(t.DataVencimento).toString(QStringLiteral("ddMMyy")).toLongLong();
    return d1 + tipo + mod11b9(QString::number(soma));
}
QString dv748(T t)
{
    bool ok = false;
    // The agency is read as a number so that it can be padded to four places below; an empty or
    // non-numeric one is refused here under its own property name.
    const int agencia = t.Cedente.ContaBancaria.CodigoAgencia.trimmed().toInt(&ok);
    if (!ok)
        throw CampoInvalido{QStringLiteral("CodigoAgencia"), t.Cedente.ContaBancaria.CodigoAgencia};
    // Only the agency is padded. The other parts enter at their stored length, so the 19 places
    // are exactly filled by 4 of agency, 2 of agency digit, 5 of account, 2 of year, the fixed 2
    // and 5 of nosso número. A shorter text gets zeros in front of the whole, and a longer one
    // loses its front.
    const QString x = QStringLiteral("%1").arg(agencia, 4, 10, QChar(u'0')) + pDag(t).trimmed() +
                      pConta(t).trimmed() + ano2(t.DataDocumento) + u'2' + t.NossoNumero;
    const QString entrada = z(x, 19);
    // The test sees the joined text and cannot tell which field holds the bad character, so the
    // exception names the three candidates and shows their stored values.
    for (QChar c : entrada)
        if (c < u'0' || c > u'9')
            throw CampoInvalido{QStringLiteral("DigitoAgencia, NumeroConta ou NossoNumero"),
                                pDag(t) + u' ' + pConta(t) + u' ' + t.NossoNumero};
    return mod11b9(entrada);
}

// Bank 021's double digit: mod 10, then mod 11 with weights to 7, raising d1 on remainder 1.
QString duplo021(const QString &x)
{
    // Remainder 1 would need a second digit of 10, so the first digit moves up one, with 9 going
    // to 0, and the second is computed again over the changed number. Otherwise remainder 0 gives
    // 0 and another one its complement: 4 gives 7. The result has two characters, the first digit
    // possibly no longer the plain mod 10.
    int d1 = Mod10(x).toInt();
    for (;;) {
        const int r = Mod11(x + QString::number(d1), 7, true).toInt();
        if (r != 1)
            return QString::number(d1) + QString::number(r == 0 ? 0 : 11 - r);
        d1 = (d1 + 1) % 10;
    }
}

std::vector<RegraDeBanco> monta()
{
    using F = std::function<QString(T)>;
    // Shared digit rules, named by the number of nosso número digits they cover. The lambdas below
    // capture them by copy, and must: the rows outlive this function, so a reference to these
    // locals would dangle.
    const F d7 = mod11NN(7), d8 = mod11NN(8), d10 = mod11NN(10), d11 = mod11NN(11), d14 = mod11NN(14);

    // Agency 4, account 8, nosso número 7, digit 1 and five zeros fill 25 places. Rows 008 and 353
    // share this function and the texts below, so a change here reaches both.
    const auto livre008 = [d7](T t) { return ag(t, 4) + conta(t, 8) + nn(t, 7) + esq(d7(t), 1) + "00000"; };
    const auto textos008 = [d7](T t, QString &a, QString &n, QString &c) {
        // A text function answers through its three reference arguments: agency with account,
        // nosso número with its digit, and carteira. The fields print unchecked, but d7 reads the
        // nosso número through num and throws if its last seven characters are not all digits.
        a = z(pAg(t), 4) + u'/' + z(pConta(t), 8) + u'-' + pDconta(t);
        n = z(t.NossoNumero, 7) + u'-' + d7(t);
        c = esq(t.Carteira, 3);
    };
    const auto livre033 = [](T t) { return ag(t, 3) + ced(t, 7) + nn(t, 13) + "17"; };
    // 1 + 7 + 2 + 15 places make 25. The seven are the end of the cedente code with its digit as
    // the last one. Rows 320, 394 and 745 use it.
    const auto livre320 = [](T t) { return u'5' + cedEDigito(t, 7) + "00" + nn(t, 15); };
    const auto textos320 = [d14](T t, QString &a, QString &n, QString &c) {
        a = pAg(t) + u'/' + pCed(t);
        n = z(t.NossoNumero, 15) + u'-' + d14(t);
        c = esq(t.Carteira, 3);
    };
    // Banks 104, 151, 244 and 347 print alike; only their kind tables differ.
    const auto textosCaixa = [](const F &dv) {
        // Takes the bank's digit rule and returns a text function holding its own copy of it, so
        // one layout serves several rows. Agency "12", account "345" and digit "6" print as
        // "0012.00000000345.6".
        return [dv](T t, QString &a, QString &n, QString &c) {
            a = z(pAg(t), 4) + u'.' + z(pConta(t), 11) + u'.' + pDconta(t);
            n = z(t.NossoNumero, 10) + u'.' + dv(t);
            c = esq(t.Carteira, 2);
        };
    };
    const auto livre409 = [d11](T t) {
        // The agency digit goes in as stored, without padding, and has to be one character for the
        // field to reach 25 places: 2 + 6 + 4 + 1 + 10 + 1 + 1. The last digit is taken over a
        // leading 1, the ten digits and their own digit. An empty due date is written as 991230,
        // from dia.
        const QString n10 = nn(t, 10), dv = d11(t);
        return "04" + dia(t.DataVencimento).toString(QStringLiteral("yyMMdd")) + ag(t, 4) + pDag(t) + n10 + dv +
               mod11b9(u'1' + n10 + dv);
    };

    // Rows are filled by position: code, name, file support, digit rule, free field, texts, kind
    // table. The members after the kind table keep their defaults, so the optional functions are
    // empty in these rows and have to be tested before a call.
    std::vector<RegraDeBanco> r;
    r.push_back({"001", "BANCO DO BRASIL", true, dv001,
                 [](T t) { return ced(t, 7) + nn(t, 10) + esq(t.Carteira, 2); },
                 [](T t, QString &a, QString &n, QString &c) {
                     a = z(pAg(t), 4) + u'.' + z(pCed(t), 11) + u'.' + pDced(t);
                     n = z(t.NossoNumero, 11) + u'.' + dv001(t);
                     c = esq(t.Carteira, 2);
                 },
                 TabelaDeEspecies::kSemEspecie});
    r.push_back({"008", "Banco Santander", true, d7, livre008, textos008, TabelaDeEspecies::kSemEspecie});
    r.push_back({"021", "BANESTES", false, dv021,
                 [](T t) {
                     // The 23 places built here are also the input of the double digit, whose two
                     // characters complete the 25.
                     const QString x = nn(t, 8) + conta(t, 11) + "2021";
                     return x + duplo021(x);
                 },
                 [](T t, QString &a, QString &n, QString &c) {
                     a = z(pAg(t), 4) + u'/' + z(pConta(t), 11) + u'-' + pDconta(t);
                     n = z(t.NossoNumero, 8) + u'-' + dv021(t);
                     c = z(t.Carteira, 1);
                 },
                 TabelaDeEspecies::kSemEspecie});
    r.push_back({"033", "BANESPA", true, d7, livre033,
                 [d7](T t, QString &a, QString &n, QString &c) {
                     a = z(pAg(t), 3) + u'/' + z(pCed(t), 6) + u'-' + pDced(t);
                     n = z(t.NossoNumero, 7) + u'-' + d7(t);
                     c = esq(t.Carteira, 3);
                 },
                 TabelaDeEspecies::kSemEspecie});
    r.push_back({"038", "BANESTADO", false, d11,
                 [d11](T t) {
                     return u'1' + ag(t, 3) + conta(t, 6) + dconta(t, 1) + nn(t, 11) + z(d11(t), 1) + "00";
                 },
                 [d11](T t, QString &a, QString &n, QString &c) {
                     a = z(pAg(t), 3) + u'/' + z(pConta(t), 6) + u'-' + pDconta(t);
                     n = z(t.NossoNumero, 11) + u'-' + d11(t);
                     c = esq(t.Carteira, 3);
                 },
                 TabelaDeEspecies::kSemEspecie});
    r.push_back({"041", "BANRISUL", true, dv041,
                 [](T t) {
                     // Only the first eight of the ten nosso número digits enter the field. Mod 10
                     // is appended first because the mod 11 step works over a number that already
                     // includes it. That step has its own statement so that the return reads x
                     // after any correction.
                     QString x = "21" + ag(t, 3) + ced(t, 7) + nn(t, 10).left(8) + "041";
                     x += Mod10(x);
                     // Mod11Ajustado corrects the appended d1 in place on remainder 1.
                     const QString d2 = Mod11Ajustado(x, 7, false);
                     return x + d2;
                 },
                 [](T t, QString &a, QString &n, QString &c) {
                     a = z(pAg(t), 3) + u'/' + z(pCed(t), 7) + u'-' + pDced(t).trimmed();
                     n = z(t.NossoNumero, 10) + u'.' + dv041(t);
                     c = esq(t.Carteira, 2);
                 },
                 TabelaDeEspecies::A});
    r.push_back({"104", "Caixa Econ. Federal", true, d10,
                 [](T t) { return nn(t, 10) + ag(t, 4) + ced(t, 11); }, textosCaixa(d10), TabelaDeEspecies::A});
    r.push_back({"151", "Nossa Caixa", false, dv151,
                 [](T) -> QString {
                     // Just the free field is refused for this bank; its digit and texts still
                     // work. The lambda states its return type because a body that only throws
                     // would be deduced as void and would not fit the row's member.
                     throw ErroDeCobranca(
                         QStringLiteral("Geração de boleto bancário não está disponível para o banco %1 - %2")
                             .arg(QStringLiteral("151"), QStringLiteral("Nossa Caixa")));
                 },
                 textosCaixa(dv151), TabelaDeEspecies::B});
    r.push_back({"237", "BRADESCO", true, dv237,
                 [](T t) {
                     // The first three characters of the stored number are skipped before the cut
                     // to 11: "00012345678901" gives "12345678901".
                     return ag(t, 4) + cart(t, 2) + num("NossoNumero", t.NossoNumero.mid(3, 11), 11) + conta(t, 7) +
                            u'0';
                 },
                 [](T t, QString &a, QString &n, QString &c) {
                     a = pAg(t).trimmed() + u'-' + pDag(t).trimmed() + u'/' + pCed(t).trimmed() + u'-' +
                         pDced(t).trimmed();
                     n = z(t.Carteira, 2) + " / " + z(t.NossoNumero, 11) + u'-' + dv237(t);
                     c = z(t.Carteira, 2);
                 },
                 TabelaDeEspecies::kSemEspecie});
    r.push_back({"244", "Banco Cidade", false, dv244,
                 [](T t) {
                     const QString carteira = cart(t, 2);
                     // Carteira 80 identifies the title by SeuNumero instead of the nosso número.
                     // Both branches give 13 places (13, or 9 + 1 + 3), which keeps the whole at
                     // 25 after the 12 in front. The digit is computed only in the second branch.
                     const QString fim = carteira == QLatin1String("80")
                                             ? num("SeuNumero", t.SeuNumero, 13)
                                             : nn(t, 9) + z(dv244(t), 1) + "000";
                     return ag(t, 3) + ced(t, 6) + num("DigitoCodigoCedente", pDced(t), 1) + carteira + fim;
                 },
                 textosCaixa(dv244), TabelaDeEspecies::C});
    r.push_back({"275", "Banco Real S.A.", false, dv275,
                 [](T t) { return ag(t, 4) + conta(t, 7) + dconta(t, 1) + nn(t, 13); },
                 [](T t, QString &a, QString &n, QString &c) {
                     a = z(pAg(t), 4) + u'/' + z(pConta(t), 7) + u'-' + pDconta(t);
                     n = z(t.NossoNumero, 15) + u'-' + dv275(t);
                     c = z(t.Carteira, 1);
                 },
                 TabelaDeEspecies::kSemEspecie});
    r.push_back({"291", "BCN", false, d7, livre033,
                 [d7](T t, QString &a, QString &n, QString &c) {
                     a = z(pAg(t), 3) + u'/' + z(pConta(t), 6) + u'-' + pDconta(t);
                     n = z(t.NossoNumero, 7) + u'-' + d7(t);
                     c = esq(t.Carteira, 3);
                 },
                 TabelaDeEspecies::kSemEspecie});
    r.push_back({"320", "BICBANCO", true, d14, livre320, textos320, TabelaDeEspecies::kSemEspecie});
    r.push_back({"341", "Banco Itaú S.A.", true, dv341,
                 [](T t) {
                     // Agency and account are kept because they serve twice: written in the field
                     // and again as input of their own mod 10 digit, separate from the one of the
                     // nosso número. The widths are 3 + 8 + 1 + 4 + 5 + 1 + 3 = 25.
                     const QString a = ag(t, 4), c = conta(t, 5);
                     return cart(t, 3) + nn(t, 8) + dv341(t) + a + c + Mod10(a + c) + "000";
                 },
                 [](T t, QString &a, QString &n, QString &c) {
                     a = z(pAg(t), 4) + u'/' + z(pConta(t), 5) + u'-' + pDconta(t);
                     n = z(t.Carteira, 3) + u'/' + z(t.NossoNumero, 8) + u'-' + dv341(t);
                     c = z(t.Carteira, 3);
                 },
                 TabelaDeEspecies::kSemEspecie});
    r.push_back({"347", "SUDAMERIS", false, dv347,
                 [](T t) { return ag(t, 3) + ced(t, 8) + nn(t, 9) + "00000"; }, textosCaixa(dv347),
                 TabelaDeEspecies::D});
    r.push_back({"353", "Banco Santander", false, d7, livre008, textos008, TabelaDeEspecies::kSemEspecie});
    r.push_back({"356", "Banco Real ABN AMRO", true, dv275,
                 [](T t) { return ag(t, 4) + conta(t, 7) + z(dv275(t), 1) + nn(t, 13); },
                 [](T t, QString &a, QString &n, QString &c) {
                     // For this bank the computed digit prints after the account, in place of the
                     // stored account digit, and the nosso número prints without one. The free
                     // field puts the same digit after the account.
                     a = z(pAg(t), 4) + u'/' + z(pConta(t), 7) + u'-' + dv275(t);
                     n = z(t.NossoNumero, 15);
                     c = z(t.Carteira, 2);
                 },
                 TabelaDeEspecies::RC});
    r.push_back({"389", "Banco Mercantil Brasil", true, dv389,
                 [](T t) { return ag(t, 4) + nn(t, 10) + esq(dv389(t), 1) + ced(t, 9) + u'2'; },
                 [](T t, QString &a, QString &n, QString &c) {
                     a = z(pAg(t), 4) + " / " + z(pCed(t), 9);
                     n = z(t.NossoNumero, 10) + dv389(t);
                     c = esq(t.Carteira, 3);
                 },
                 TabelaDeEspecies::kSemEspecie});
    r.push_back({"394", "BMC", true, d14, livre320, textos320, TabelaDeEspecies::kSemEspecie});
    r.push_back({"399", "HSBC", false, dv399,
                 [](T t) {
                     // The due date takes four places: day of the year in three and the last digit
                     // of the year. 1 February 2024 is day 32 and gives "0324". Without a due date
                     // the zeros stay, the same case in which dv399 uses type 5.
                     QString dias = QStringLiteral("0000");
                     if (!t.DataVencimento.vazia()) {
                         const QDate v = dia(t.DataVencimento);
                         dias = QStringLiteral("%1").arg(v.dayOfYear(), 3, 10, QChar(u'0')) +
                                QString::number(v.year() % 10);
                     }
                     return ced(t, 7) + nn(t, 13) + dias + u'2';
                 },
                 [](T t, QString &a, QString &n, QString &c) {
                     a = pAg(t) + u'/' + pConta(t);
                     n = z(t.NossoNumero, 13) + u'-' + dv399(t);
                     c = esq(t.Carteira, 3);
                 },
                 TabelaDeEspecies::kSemEspecie});
    r.push_back({"409", "UNIBANCO", false, d11, livre409,
                 [d11, livre409](T t, QString &a, QString &n, QString &c) {
                     a = pAg(t) + u'-' + pDag(t) + u'/' + pConta(t) + u'-' + pDconta(t);
                     // Index 24 is the 25th and last place of the free field, its closing check
                     // digit. It is read back from the built field so that the printed number and
                     // the bar code agree; a change to the widths in livre409 has to be followed
                     // here.
                     n = "1/" + z(t.NossoNumero, 10) + u'-' + d11(t) + u'/' + livre409(t).mid(24, 1);
                     c = esq(t.Carteira, 3);
                 },
                 TabelaDeEspecies::kSemEspecie});
    r.push_back({"422", "Banco Safra", false, d8,
                 [](T t) { return u'7' + ag(t, 4) + cedEDigito(t, 10) + nn(t, 9) + u'2'; },
                 [d8](T t, QString &a, QString &n, QString &c) {
                     a = pAg(t) + u'/' + pConta(t);
                     n = z(t.NossoNumero, 9) + u'-' + d8(t);
                     c = z(t.Carteira, 1);
                 },
                 TabelaDeEspecies::kSemEspecie});
    r.push_back({"453", "Banco RURAL S.A", true, dv151,
                 [](T t) { return ag(t, 4) + conta(t, 9) + dconta(t, 1) + nn(t, 7) + dv151(t) + "000"; },
                 [](T t, QString &a, QString &n, QString &c) {
                     a = z(pAg(t), 4) + u'.' + z(pCed(t), 7) + u'.' + pDced(t);
                     n = z(t.NossoNumero, 7) + u'.' + dv151(t);
                     c = esq(t.Carteira, 2);
                 },
                 TabelaDeEspecies::A});
    r.push_back({"479", "Bank Boston", false, d8, [](T t) { return ced(t, 9) + nn(t, 15) + u'9'; },
                 [d8](T t, QString &a, QString &n, QString &c) {
                     a = pAg(t) + u'/' + pConta(t) + u'-' + pDconta(t);
                     n = z(t.NossoNumero, 14) + u'-' + d8(t);
                     c = esq(t.Carteira, 3);
                 },
                 TabelaDeEspecies::kSemEspecie});
    r.push_back({"745", "CITIBANK", true, d14, livre320, textos320, TabelaDeEspecies::kSemEspecie});
    r.push_back({"748", "SICREDI", true, dv748,
                 [](T t) {
                     // The parts make 24 places and the digit over all of them the 25th. The year
                     // comes from DataDocumento here and in dv748, so both must keep using the
                     // same date or the digit would not match the number it follows.
                     const QString x = u'1' + esq(t.Carteira.trimmed(), 1) + ano2(t.DataDocumento) + u'2' + nn(t, 5) +
                                       z(dv748(t), 1) + ag(t, 4) + dag(t, 2) + ced(t, 5) + "10";
                     return x + mod11b9(x);
                 },
                 [](T t, QString &a, QString &, QString &c) {
                     // The second text is not written: its parameter is unnamed, and the caller's
                     // string keeps whatever it held.
                     a = z(pAg(t), 4) + u'.' + z(pDag(t), 2) + u'/' + z(pCed(t), 5);
                     c = esq(t.Carteira, 2);
                 },
                 TabelaDeEspecies::kSemEspecie});
    return r;
}

}  // namespace

const std::vector<RegraDeBanco> &regrasDosBancos()
{
    // Built once, on the first call, and never changed afterwards, so references and pointers to
    // its rows stay valid while the program runs.
    static const std::vector<RegraDeBanco> regras = monta();
    return regras;
}

const RegraDeBanco *regraDoBanco(const QString &codigo)
{
    // The code has to match in full, zeros included: "001" finds a row, "1" does not. An unknown
    // code gives nullptr, which callers must test.
    for (const RegraDeBanco &r : regrasDosBancos())
        if (codigo == QLatin1String(r.codigo))
            return &r;
    return nullptr;
}

QString especieImpressa(TabelaDeEspecies tabela, TEspecieDocumento especie)
{
    using E = TEspecieDocumento;
    struct Par { E especie; const char *texto; };
    // The same kind can print differently by table: edFatura is "FAT" here and "FT" in the next
    // one.
    static const std::vector<Par> a = {
        {E::edApoliceSeguro, "AP"}, {E::edCheque, "CH"}, {E::edDuplicataMercantil, "DM"},
        {E::edDuplicataMercantialIndicacao, "DMI"}, {E::edDuplicataRural, "DR"}, {E::edDuplicataServico, "DS"},
        {E::edDuplicataServicoIndicacao, "DSI"}, {E::edFatura, "FAT"}, {E::edLetraCambio, "LC"},
        {E::edMensalidadeEscolar, "ME"}, {E::edNotaCreditoComercial, "NCC"}, {E::edNotaCreditoExportacao, "NCE"},
        {E::edNotaCreditoIndustrial, "NCI"}, {E::edNotaCreditoRural, "NCR"}, {E::edNotaDebito, "ND"},
        {E::edNotaPromissoria, "NP"}, {E::edNotaPromissoriaRural, "NPR"}, {E::edNotaSeguro, "NS"},
        {E::edParcelaConsorcio, "PC"}, {E::edRecibo, "RC"}, {E::edTriplicataMercantil, "TM"},
        {E::edTriplicataServico, "TS"}};
    static const std::vector<Par> b = {
        {E::edAluguel, "AL"}, {E::edApoliceSeguro, "AP"}, {E::edContribuicaoConfederativa, "CC"},
        {E::edDuplicataMercantil, "DM"}, {E::edDuplicataRural, "DR"}, {E::edDuplicataServico, "DS"},
        {E::edFatura, "FT"}, {E::edLetraCambio, "LC"}, {E::edNotaDebito, "ND"}, {E::edNotaPromissoria, "NP"},
        {E::edNotaPromissoriaRural, "NPR"}, {E::edNotaSeguro, "NS"}, {E::edRecibo, "RC"},
        {E::edTriplicataMercantil, "TM"}, {E::edTriplicataServico, "TS"}};
    // Numeric codes, with several kinds sharing one: the five duplicata kinds all give "01". The
    // table after it separates the service ones as "08".
    static const std::vector<Par> c = {
        {E::edDuplicataMercantil, "01"}, {E::edDuplicataMercantialIndicacao, "01"}, {E::edDuplicataRural, "01"},
        {E::edDuplicataServico, "01"}, {E::edDuplicataServicoIndicacao, "01"}, {E::edNotaPromissoria, "02"},
        {E::edNotaPromissoriaRural, "02"}, {E::edNotaSeguro, "03"}, {E::edRecibo, "05"}};
    static const std::vector<Par> d = {
        {E::edDuplicataMercantil, "01"}, {E::edDuplicataMercantialIndicacao, "01"}, {E::edDuplicataServico, "08"},
        {E::edDuplicataServicoIndicacao, "08"}, {E::edNotaSeguro, "03"}, {E::edRecibo, "05"}};
    const std::vector<Par> *lista = nullptr;
    // The first two cases return without looking at the kind, so RC answers "RC" for any of them.
    // A new table needs its case here, because lista is dereferenced right after the switch.
    switch (tabela) {
    case TabelaDeEspecies::kSemEspecie: return QString();
    case TabelaDeEspecies::RC: return QStringLiteral("RC");
    case TabelaDeEspecies::A: lista = &a; break;
    case TabelaDeEspecies::B: lista = &b; break;
    case TabelaDeEspecies::C: lista = &c; break;
    case TabelaDeEspecies::D: lista = &d; break;
    }
    for (const Par &p : *lista)
        if (p.especie == especie)
            return QString::fromLatin1(p.texto);
    // A kind that the chosen table does not list prints as empty text, not as an error.
    return QString();
}

}  // namespace cv::collection
