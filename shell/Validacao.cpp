#include "shell/Validacao.h"

#include "shell/Formatacao.h"
#include "platform/ui/MessageSink.h"

namespace cv::shell {

namespace {

bool ehDigitoValidacao(QChar c) { return c >= u'0' && c <= u'9'; }
int valor(QChar c) { return ehDigitoValidacao(c) ? c.unicode() - u'0' : 0; }

QChar digitoMod11(const QString &d, int n, const int *pesos)
{
    int soma = 0;
    for (int i = 0; i < n; ++i)
        soma += valor(d[i]) * pesos[i];
    const int r = soma % 11;
    return QChar(u'0' + (r < 2 ? 0 : 11 - r));
}

bool todosDigitos(const QString &s, int n)
{
    if (s.size() < n)
        return false;
    for (int i = 0; i < n; ++i)
        if (!ehDigitoValidacao(s[i]))
            return false;
    return true;
}

// Characters at the 1-based positions [from, to] of s, as far as s reaches.
QString copia(const QString &s, int from, int to) { return s.mid(from - 1, to - from + 1); }

bool confereCnpj(const QString &d)
{
    return todosDigitos(d, 14) && DigitosCnpj(d.left(12)) == d.mid(12, 2);
}

bool confereCpf(const QString &d)
{
    // Check-digit positions with something else than digits fail instead of raising.
    return todosDigitos(d, 11) && DigitosCpf(d.left(9)) == d.mid(9, 2);
}

void avisa(const QString &texto)
{
    cv::ui::messageBox(texto, QStringLiteral("Atenção"), cv::ui::MessageButtons::Ok,
                       cv::ui::MessageIcon::Warning);
}

QString completa(const QString &digitos, int n)
{
    const QString t = ZerosAEsquerda(Trim(digitos), n);
    return t.right(n);
}

}  // namespace

QString DigitosCnpj(const QString &base12)
{
    static const int p1[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    static const int p2[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    QString d = base12.left(12).leftJustified(12, u'0');
    d += digitoMod11(d, 12, p1);
    d += digitoMod11(d, 13, p2);
    return d.right(2);
}

QString DigitosCpf(const QString &base9)
{
    static const int p1[] = {10, 9, 8, 7, 6, 5, 4, 3, 2};
    static const int p2[] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    QString d = base9.left(9).leftJustified(9, u'0');
    d += digitoMod11(d, 9, p1);
    d += digitoMod11(d, 10, p2);
    return d.right(2);
}

bool ValidaCnpjCpf(const QString &S)
{
    if (S.size() >= 11 && S[10] == u'/') {
        const QString d = copia(S, 1, 2) + copia(S, 4, 6) + copia(S, 8, 10) + copia(S, 12, 15)
                          + copia(S, 17, 18);
        const QString ultimos = d.size() >= 14 ? d.mid(12, 2) : d.right(2);
        if (ultimos.trimmed().size() == 2)
            return confereCnpj(d);
        if (d.size() >= 14 && ultimos == u"  ")
            return confereCpf(d.left(11));   // a CPF typed into the CNPJ mask
        return false;
    }
    if (S.size() >= 12 && S[11] == u'-') {
        const QString d = copia(S, 1, 3) + copia(S, 5, 7) + copia(S, 9, 11) + copia(S, 13, 14);
        return d.size() == 11 && confereCpf(d);
    }
    return false;
}

bool ValidaCnpj(const QString &Digitos, bool Avisar)
{
    QString d = completa(Digitos, 14);
    for (QChar &c : d)
        if (!ehDigitoValidacao(c))
            c = u'0';
    const bool ok = DigitosCnpj(d.left(12)) == d.mid(12, 2);
    if (!ok && Avisar)
        avisa(QStringLiteral("Número de CNPJ inválido!"));
    return ok;
}

bool ValidaCpf(const QString &Digitos, bool Avisar)
{
    QString d = completa(Digitos, 11);
    for (QChar &c : d)
        if (!ehDigitoValidacao(c))
            c = u'0';
    const bool ok = DigitosCpf(d.left(9)) == d.mid(9, 2);
    if (!ok && Avisar)
        avisa(QStringLiteral("Número de CPF inválido!"));
    return ok;
}

bool ValidaDocumento(const QString &Documento)
{
    const QString d = SoNumeros(Documento);
    if (d.isEmpty())
        return false;
    return d.size() > 11 ? ValidaCnpj(d, false) : ValidaCpf(d, false);
}

bool UfValida(const QString &Uf)
{
    if (Uf.isEmpty())
        return true;
    static const QString lista = QStringLiteral("SPMGRJRSSCPRESDFMTMSGOTOBASEALPBPEMARNCEPIPAAMAPFNACRRRO");
    const qsizetype pos = lista.indexOf(Uf.toUpper());
    return pos >= 0 && pos % 2 == 0;
}

// ---- the rule table ---------------------------------------------------------------------

namespace {

struct Regra {
    const char16_t *ufs;        // states sharing the rule, joined
    const char16_t *texto;
    const char16_t *pesos1;     // weights of kind "00"
    const char16_t *pesos2;
};

const Regra kRegras[] = {
    {u"ACDF", u"1-13-2/12-11-29-S/13-11-29-S", nullptr, nullptr},
    {u"ALRN", u"1-09-1/09-11-29-N", nullptr, nullptr},
    {u"AMAPCEESGOMAMSPAPBPISCSE", u"1-09-1/09-11-29-S", nullptr, nullptr},
    {u"MG", u"1-13-2/12-10-00-S/13-11-00-S", u"12112121212", u"32BA98765432"},
    {u"MT", u"1-11-1/11-11-29-S", nullptr, nullptr},
    {u"PE", u"1-14-1/14-11-00-S", u"5432198765432", nullptr},
    {u"PR", u"1-10-2/09-11-27-S/10-11-27-S", nullptr, nullptr},
    {u"RJ", u"1-08-1/08-11-27-S", nullptr, nullptr},
    {u"RR", u"1-09-1/09-09-81-N", nullptr, nullptr},
    {u"RS", u"1-10-1/10-11-29-S", nullptr, nullptr},
    {u"SP", u"1-12-2/09-11-00-N/12-11-00-N", u"1345678A", u"32A98765432"},
    {u"TO", u"1-11-1/11-11-00-S", u"9800765432", nullptr},
    {u"BA", u"2-08-2/07-10-29-S/08-10-29-S|2-08-2/07-11-29-S/08-11-29-S", nullptr, nullptr},
    {u"RO", u"2-09-1/09-11-00-S/  -  -  - |2-14-1/14-11-29-S", u"00065432", nullptr},
};

const Regra *regraDe(const QString &uf)
{
    if (uf.size() != 2)
        return nullptr;
    for (const Regra &r : kRegras) {
        const QStringView ufs(r.ufs);
        for (qsizetype i = 0; i + 1 < ufs.size(); i += 2)
            if (ufs.mid(i, 2) == uf)
                return &r;
    }
    return nullptr;
}

struct Falha {};

int numero(QStringView s)
{
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    if (!ok)
        throw Falha{};
    return v;
}

int digito(const QString &s, int pos1)
{
    if (pos1 < 1 || pos1 > s.size() || !ehDigitoValidacao(s[pos1 - 1]))
        throw Falha{};
    return s[pos1 - 1].unicode() - u'0';
}

int peso(QChar c)
{
    if (c == u'A')
        return 10;
    if (c == u'B')
        return 11;
    return valor(c);
}

bool entre(const QString &n, const char *de, const char *ate)
{
    return n >= QLatin1String(de) && n <= QLatin1String(ate);
}

bool passaAlternativa(const QString &uf, const Regra &regra, QStringView alt, QString &w,
                      const QString &r)
{
    const int L = numero(alt.mid(2, 2));
    const int K = numero(alt.mid(5, 1));
    w = (QString(14, u'0') + w).right(L);
    for (int j = 1; j <= K; ++j) {
        const QStringView campo = alt.mid(7 + (j - 1) * 11, 10);
        const int P = numero(campo.mid(0, 2));
        const int M = numero(campo.mid(3, 2));
        const QStringView W = campo.mid(6, 2);
        const bool subtrai = campo.mid(9, 1) == u"S";
        const int n = P - 1;
        QString pesos;
        auto finalDe = [&](const char16_t *base) {
            return QStringView(base).mid(16 - n, n).toString();
        };
        if (n < 0 || n > 16)
            throw Falha{};
        if (W == u"27")
            pesos = finalDe(u"5432765432765432");
        else if (W == u"29")
            pesos = finalDe(u"9876543298765432");
        else if (W == u"81")
            pesos = finalDe(u"1234567812345678");
        else if (const char16_t *proprios = j == 1 ? regra.pesos1 : regra.pesos2)
            pesos = QString::fromUtf16(proprios);
        if (pesos.size() < n)
            throw Falha{};

        int soma = 0;
        if (uf == u"AP")
            soma = entre(w, "03000001", "03017000") ? 5 : entre(w, "03017001", "03019022") ? 9 : 0;
        QString somados = w;
        if (uf == u"BA") {
            if (r.size() < 8)
                throw Falha{};
            somados = r.left(6) + r[7] + (j == 2 ? QString(r[6]) : QString());
        }
        for (int k = 1; k <= n; ++k) {
            const int produto = digito(somados, k) * peso(pesos[k - 1]);
            soma += (uf == u"MG" && j == 1) ? produto / 10 + produto % 10 : produto;
        }
        if (uf == u"AL" || uf == u"RN")
            soma *= 10;
        int v = soma % M;
        if (subtrai)
            v = M - v;
        if (uf == u"AP" && v == 11 && entre(w, "03017001", "03019022"))
            v = 1;
        if (uf == u"GO" && v == 10 && entre(w, "10103105", "10119997"))
            v = 1;
        if (uf == u"RO" && v >= 10)
            v -= 10;
        if (v >= 10)
            v = 0;
        if (digito(uf == u"BA" ? somados : w, P) != v)
            return false;
    }
    struct Prefixo {
        const char16_t *uf, *inicio;
    } static const prefixos[] = {{u"AP", u"03"}, {u"DF", u"07"}, {u"MA", u"12"}, {u"MS", u"28"},
                                 {u"PA", u"15"}, {u"RR", u"24"}};
    for (const Prefixo &p : prefixos)
        if (uf == p.uf && !w.startsWith(QStringView(p.inicio)))
            return false;
    if (uf == u"AL" && !(w.startsWith(u"24") && w.size() > 2 && QStringView(u"03578").contains(w[2])))
        return false;
    return true;
}

}  // namespace

bool ValidaInscricaoEstadual(const QString &Uf, const QString &Inscricao)
{
    const Regra *regra = regraDe(Uf);
    if (!regra)
        return false;
    try {
        bool inteiro = false;
        Inscricao.toLongLong(&inteiro);
        const QString r = inteiro ? Inscricao : QStringLiteral("0") + SoNumeros(Inscricao);
        const QStringView texto(regra->texto);
        const int contagem = numero(texto.mid(0, 1));
        QString w = r;
        bool resultado = true;
        for (int a = 0; a < contagem; ++a) {
            int escolhida = a;
            if (Uf == u"BA") {
                if (Inscricao.isEmpty())
                    return false;
                escolhida = QStringView(u"0123458").contains(Inscricao[0]) ? 0 : 1;
            }
            QStringView alt = texto.mid(escolhida * 29, 28);
            // The second check digit of RO's newer 14-digit numbers is read on the number
            // as typed: the older rule's cut to 9 digits would drop its leading digits.
            if (Uf == u"RO" && escolhida == 1)
                w = r;
            resultado = passaAlternativa(Uf, *regra, alt, w, r);
            if (Uf == u"RO" && resultado)
                break;
        }
        return resultado;
    } catch (const Falha &) {
        return false;
    }
}

bool ValidaInscricaoEstadualComAviso(const QString &Uf, const QString &Inscricao, bool Avisar)
{
    const bool ok = ValidaInscricaoEstadual(Trim(Uf), Trim(Inscricao));
    if (!ok && Avisar)
        cv::ui::showMessage(QStringLiteral("Inscrição Estadual inválida!"));
    return ok;
}

QString DesformataDocumento(const QString &Documento)
{
    const QString &s = Documento;
    if (s.size() >= 11 && s[10] == u'/')
        return copia(s, 1, 2) + copia(s, 4, 6) + copia(s, 8, 10) + copia(s, 12, 15) + copia(s, 17, 18);
    if (s.size() >= 12 && s[11] == u'-')
        return copia(s, 1, 3) + copia(s, 5, 7) + copia(s, 9, 11) + copia(s, 13, 14);
    return {};
}

QString TiraMascaraDocumento(const QString &Documento) { return DesformataDocumento(Documento); }

QString DesformataCnpjCpf(const QString &Documento)
{
    return IncrementaComZeros(DesformataDocumento(Documento), 0, 14);
}

QString TipoDePessoa(const QString &Documento)
{
    if (Documento.size() >= 11 && Documento[10] == u'/')
        return QStringLiteral("J");
    if (Documento.size() >= 12 && Documento[11] == u'-')
        return QStringLiteral("F");
    return QStringLiteral("O");
}

bool EhCnpj(const QString &Documento)
{
    return RemoveCaracteres(Documento, QStringLiteral(" ./-")).size() > 11;
}

QString FormataDocumento(const QString &Digitos)
{
    const QString d = Trim(Digitos);
    if (d.size() == 11)
        return copia(d, 1, 3) + u'.' + copia(d, 4, 6) + u'.' + copia(d, 7, 9) + u'-' + copia(d, 10, 11);
    return copia(d, 1, 2) + u'.' + copia(d, 3, 5) + u'.' + copia(d, 6, 8) + u'/' + copia(d, 9, 12)
           + u'-' + copia(d, 13, 14);
}

}  // namespace cv::shell
