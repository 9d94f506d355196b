/*
 * Decides small questions about register data from plain strings and numbers, with no state kept
 * between calls. For a masked CNPJ or CPF, the separator's position picks the layout, copia
 * gathers the digits and confere compares the last two with what the supplied function computes.
 * The tax-number check first maps the screen's choice to a Verificacao, then weighs it against the
 * two error flags.
 */
#include "registers/Regras.h"

#include "shell/DireitosDoCliente.h"
#include "shell/Validacao.h"

#include <cfenv>
#include <cmath>

namespace cv::registers {

namespace {

// Positions are 1-based and inclusive, so copia(s, 4, 6) is s.mid(3, 3). Past the end of s the
// result is shorter or empty.
QString copia(const QString &s, int from, int to) { return s.mid(from - 1, to - from + 1); }

// isDigit also accepts digits of other scripts, hence the bound at '9'. Empty text passes, so
// confere checks lengths itself.
bool digitos(const QString &s)
{
    for (QChar c : s)
        if (!c.isDigit() || c.unicode() > '9')
            return false;
    return true;
}

// Check digits that are not both digits let the document through.
bool confere(const QString &d, int base, QString (*calcula)(const QString &))
{
    const QString dv = d.mid(base, 2);
    if (dv.size() < 2 || !digitos(dv))
        return true;
    return d.size() >= base && digitos(d.left(base)) && calcula(d.left(base)) == dv;
}

} // namespace

QString SerieNotaServico(const QString &notaFiscalServico)
{
    return notaFiscalServico == QLatin1String("SIM") ? QStringLiteral("NFST") : QString();
}

double LimiteMaximoInss(double aliquota, double salarioBaseMaximo)
{
    // Settle binary noise first so that an exact half cent really rounds to the even cent.
    const double centavos = std::round(aliquota * salarioBaseMaximo * 1e6) / 1e6;
    // A percentage times reais is already in cents: 11 * 2801.50 = 30816.5, which goes to 30816
    // and returns 308.16. The previous rounding mode is put back because it affects later
    // arithmetic in the same thread.
    const int modo = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(centavos);
    std::fesetround(modo);
    return r / 100.0;
}

bool CnpjCpfConsistente(const QString &s)
{
    if (s.trimmed().isEmpty())
        return false;
    if (s.size() >= 11 && s[10] == u'/') {
        const QString d = copia(s, 1, 2) + copia(s, 4, 6) + copia(s, 8, 10) + copia(s, 12, 15) + copia(s, 17, 18);
        // Eleven digits typed into the CNPJ mask leave the last two positions blank, so the text
        // is tested as a CPF.
        if (d.size() >= 14 && d.mid(12, 2) == QLatin1String("  "))
            return confere(d.left(11), 9, &shell::DigitosCpf);
        return confere(d, 12, &shell::DigitosCnpj);
    }
    if (s.size() >= 12 && s[11] == u'-') {
        const QString d = copia(s, 1, 3) + copia(s, 5, 7) + copia(s, 9, 11) + copia(s, 13, 14);
        return confere(d, 9, &shell::DigitosCpf);
    }
    return false;
}

Verificacao VerificacaoDoItem(const QString &item)
{
    if (item == QLatin1String("I.E"))
        return Verificacao::Inscricao;
    if (item == QLatin1String("AMBOS"))
        return Verificacao::Ambos;
    return Verificacao::CnpjCpf;
}

bool DeveRegistrar(Verificacao v, bool cnpjErrado, bool inscricaoErrada)
{
    switch (v) {
    case Verificacao::CnpjCpf: return cnpjErrado;
    case Verificacao::Inscricao: return inscricaoErrada;
    case Verificacao::Ambos: return cnpjErrado || inscricaoErrada;
    }
    return false;
}

LocalidadeIbge LeLocalidadeIbge(const QString &linha)
{
    LocalidadeIbge l;
    l.uf = copia(linha, 1, 2).trimmed();
    l.codigoIbge = (copia(linha, 134, 135) + u'.' + copia(linha, 136, 138) + u'.' + copia(linha, 139, 140)).trimmed();
    l.nome = copia(linha, 142, 171).trimmed();
    l.outroNome = copia(linha, 180, 209).trimmed();
    return l;
}

bool PodeExcluirHistoricoDoVeiculo(const QString &login, const QString &nivel)
{
    return shell::LoginAdministrador(login) || nivel.trimmed() == u"9";
}

bool AutorDaObservacao(const QString &login, const QString &usuarioDaLinha)
{
    return usuarioDaLinha.trimmed().compare(login.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace cv::registers
