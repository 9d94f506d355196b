/*
 * Turns the state of the print queue into a SQL statement with named parameters, without touching
 * a widget or a database. Each mode appends its own conditions and order to one shared SELECT, and
 * small helpers add a condition together with its parameter so that the two stay in step. The same
 * modes decide which panels are visible and what an empty list says. Installation rules, looked up
 * by the firm's name, change some of the results.
 */
#include "billoflading/FilaDeImpressaoRegras.h"

#include "billoflading/Instalacao.h"

#include <QDateTime>

namespace cv::billoflading {

namespace {

using data::FieldType;
using data::Param;

// The where clause is already open here, so the modes add only text that starts with " and" or "
// Order By". The client joins are inner ones: a bill is listed only when its sender, recipient and
// freight payer all have a CLIENTE row.
constexpr auto InicioDaFila =
    "Select Cnh.Minuta,Cnh.CnpjDestinatario, Cnh.FilialLancamento, Cnh.Controle, Cnh.FilialDestino, Cnh.Conhecimento, "
    "Cnh.Usuario, Cnh.DataDeCadastro, Cnh.DataDeEmissao, Rem.RazaoSocial as Remetente, Des.RazaoSocial as Destinatario, "
    "Cnh.SituacaoDaImpressaoDoCtrc, PlacaDoVeiculo, Resp.Condicao From CONHECIMENTO Cnh, CLIENTE Rem, CLIENTE Des, CLIENTE Resp "
    "where Cnh.CnpjRemetente=Rem.Cnpj and Cnh.CnpjDestinatario=Des.Cnpj and Cnh.CnpjResponsavelPeloFrete=Resp.Cnpj ";
constexpr auto PorChave = " Order By Cnh.FilialLancamento, Cnh.Controle";
constexpr auto RegimeEspecial = "00.000.000/0000-00";

Param txt(const char *nome, const QString &v) { return Param{QLatin1String(nome), v, FieldType::String}; }
// Binds midnight at the start of the day, which makes a plain date usable as a bound for a column
// that also holds hours.
Param quando(const char *nome, const QDate &d) { return Param{QLatin1String(nome), QDateTime(d, QTime(0, 0)), FieldType::DateTime}; }

// Limits the list to bills with calculated freight, and on some installations also lets in those
// still awaiting calculation. The first parameter serves both forms of the condition; the second
// is bound only when the text names it.
void calculado(ConsultaDaFila &c, const QString &nomeFantasia)
{
    c.params << txt("SituacaoDoCalculoDoFrete", QStringLiteral("FRETE CALCULADO"));
    if (instalacao::imprimeAguardandoCalculo(nomeFantasia)) {
        // The brackets keep the "or" inside this condition; without them it would undo the joins
        // and filters before it.
        c.sql += QStringLiteral(" and (Cnh.SituacaoDoCalculoDoFrete=:SituacaoDoCalculoDoFrete or "
                                "Cnh.SituacaoDoCalculoDoFrete=:SituacaoDoCalculoDoFrete1)");
        c.params << txt("SituacaoDoCalculoDoFrete1", QStringLiteral("AGUARDANDO CALCULO"));
    } else {
        c.sql += QStringLiteral(" and Cnh.SituacaoDoCalculoDoFrete=:SituacaoDoCalculoDoFrete");
    }
}

// Filters on the branch that entered the bill. The reprint mode filters on FilialOrigem instead
// and so does not use this helper.
void daSerie(ConsultaDaFila &c, const FiltroDaFila &f)
{
    c.sql += QStringLiteral(" and Cnh.FilialLancamento=:FilialLancamento and Cnh.SerieDoConhecimento=:SerieDoConhecimento");
    c.params << txt("FilialLancamento", f.filial.trimmed()) << txt("SerieDoConhecimento", f.serie.trimmed());
}

void aguardando(ConsultaDaFila &c)
{
    c.sql += QStringLiteral(" and Cnh.SituacaoDaImpressaoDoCtrc=:SituacaoDaImpressaoDoCtrc");
    c.params << txt("SituacaoDaImpressaoDoCtrc", QStringLiteral("AGUARDANDO IMPRESSAO"));
}

} // namespace

// The position in the list is the mode's value, from 0 for NaoImpressos to 4 for Usuario, so a
// change of order here needs the same change in ModoDaFila.
const QStringList &textosDosModosDaFila()
{
    static const QStringList t{QStringLiteral("Não impressos"), QStringLiteral("Re impressão"), QStringLiteral("Controle"),
                               QStringLiteral("Nota Fiscal"), QStringLiteral("Usuário")};
    return t;
}

// The flags are filled by position, in the order the struct declares them. ReImpressao, for
// example, sets the fourth and the eighth, which shows faixa and imprimir and hides the rest.
PaineisDaFila paineisDaFila(ModoDaFila modo, const QString &nomeFantasia, const QString &filial)
{
    switch (modo) {
    case ModoDaFila::NaoImpressos:
        // The third flag is the only one that is not fixed by the mode: the installation and the
        // branch decide it.
        return {true, true, instalacao::seloNaFila(nomeFantasia, filial), false, false, false, false, true};
    case ModoDaFila::ReImpressao:
        return {false, false, false, true, false, false, false, true};
    case ModoDaFila::Controle:
        return {false, false, false, false, true, false, false, true};
    case ModoDaFila::NotaFiscal:
        return {false, false, false, false, false, true, false, false};
    case ModoDaFila::Usuario:
        return {true, true, true, false, false, false, true, true};
    }
    // A value outside the enum shows no panel, since the empty initialiser leaves the flags false.
    return {};
}

// Parameter names have a meaning only within one statement: P2 is a day, a recipient's Cnpj or a
// user, depending on the path taken. Code that binds them again must follow the same path.
ConsultaDaFila consultaDaFila(const FiltroDaFila &f)
{
    ConsultaDaFila c{QString::fromUtf8(InicioDaFila), {}};
    switch (f.modo) {
    case ModoDaFila::NaoImpressos:
        daSerie(c, f);
        aguardando(c);
        if (f.regimeEspecialMarcado) {
            // The marked special regime takes calculated freight only, whatever the installation
            // says about bills awaiting calculation.
            c.sql += QStringLiteral(" and Cnh.SituacaoDoCalculoDoFrete=:SituacaoDoCalculoDoFrete");
            c.params << txt("SituacaoDoCalculoDoFrete", QStringLiteral("FRETE CALCULADO"));
            // the day of entry, whatever its hour
            c.sql += QStringLiteral(" and Cnh.DataDeCadastro>=:P2 and Cnh.DataDeCadastro<:P2Fim");
            // For 10 March the bounds are 10 March 00:00 and 11 March 00:00. The upper one is
            // exclusive, so 23:59:59 is in and the next midnight is out.
            c.params << quando("P2", f.emissao) << quando("P2Fim", f.emissao.addDays(1));
            // Series NFST is listed for any recipient; the other series are held to the special
            // regime's recipient.
            if (f.serie.trimmed() != QLatin1String("NFST")) {
                c.sql += QStringLiteral(" and Des.Cnpj=:P3 ");
                c.params << txt("P3", QLatin1String(RegimeEspecial));
            }
        } else {
            calculado(c, f.nomeFantasia);
            // When the option is on offer but not marked, its bills are left out here, so they do
            // not mix with the ordinary ones.
            if (f.regimeEspecialVisivel) {
                c.sql += QStringLiteral(" and Des.Cnpj<>:P2 ");
                c.params << txt("P2", QLatin1String(RegimeEspecial));
            }
        }
        c.sql += QLatin1String(PorChave);
        break;
    case ModoDaFila::ReImpressao:
        c.sql += QStringLiteral(" and Cnh.FilialOrigem=:FilialOrigem and Cnh.SerieDoConhecimento=:SerieDoConhecimento");
        c.params << txt("FilialOrigem", f.filial.trimmed()) << txt("SerieDoConhecimento", f.serie.trimmed());
        calculado(c, f.nomeFantasia);
        // Takes printed and cancelled bills, with both ends of the range included. The bracketed
        // "or" must stay one condition beside the range.
        c.sql += QStringLiteral(" and (Cnh.SituacaoDaImpressaoDoCtrc=:SituacaoDaImpressaoDoCtrc1 or "
                                "Cnh.SituacaoDaImpressaoDoCtrc=:SituacaoDaImpressaoDoCtrc2)"
                                " and Cnh.Conhecimento >=:CtrcInicial and Cnh.Conhecimento <=:CtrcFinal Order By Cnh.Conhecimento ");
        c.params << txt("SituacaoDaImpressaoDoCtrc1", QStringLiteral("DOCUMENTO IMPRESSO"))
                 << txt("SituacaoDaImpressaoDoCtrc2", QStringLiteral("CANCELADO")) << txt("CtrcInicial", f.inicial.trimmed())
                 << txt("CtrcFinal", f.final.trimmed());
        break;
    case ModoDaFila::Controle:
    case ModoDaFila::NotaFiscal:
        // Both modes come down to one bill, so the caller must already have the branch and
        // control, for an invoice too. Neither the printing state nor the calculation state is
        // tested.
        c.sql += QStringLiteral(" and Cnh.FilialLancamento=:FilialLancamento and Cnh.Controle=:Controle");
        c.params << txt("FilialLancamento", f.filialLancamento.trimmed()) << txt("Controle", f.controle.trimmed());
        c.sql += f.modo == ModoDaFila::Controle ? QStringLiteral(" Order By Rem.RazaoSocial") : QString::fromLatin1(PorChave);
        break;
    case ModoDaFila::Usuario:
        daSerie(c, f);
        aguardando(c);
        c.sql += QStringLiteral(" and Cnh.SituacaoDoCalculoDoFrete=:SituacaoDoCalculoDoFrete and Cnh.Usuario=:P2 ");
        c.params << txt("SituacaoDoCalculoDoFrete", QStringLiteral("FRETE CALCULADO")) << txt("P2", f.usuario.trimmed());
        c.sql += QLatin1String(PorChave);
        break;
    }
    return c;
}

// NaoImpressos and Usuario share the default text, as both list bills waiting to be printed.
QString mensagemDaFilaVazia(ModoDaFila modo)
{
    switch (modo) {
    case ModoDaFila::ReImpressao:
        return QString::fromUtf8("Não ha Conhecimento Aguardando Impressão para esta Série");
    case ModoDaFila::Controle:
        return QString::fromUtf8("Controle Náo Cadastrado...");
    case ModoDaFila::NotaFiscal:
        return QString::fromUtf8("Nota Náo Cadastrada...");
    default:
        return QString::fromUtf8("Não há conhecimentos aguardando impressão para esta série");
    }
}

} // namespace cv::billoflading
