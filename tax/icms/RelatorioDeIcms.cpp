/*
 * Prints two listings on a text job: the branch's ICMS report, in five orders, and the credit
 * statement. The first fills a PaginacaoAgrupada with callbacks chosen by the order and lets
 * paginaAgrupada place them; quantiasDoConhecimento supplies the amounts for the row, the group
 * sums and the CFOP summary, so a change there reaches all three. The rows must come sorted as
 * clausulaDaOrdem says for the same order, because a changed key closes a group. The credit
 * statement runs its own page loop in imprimeDemonstrativoDoCredito and adds in whole centavos.
 */
#include "tax/icms/RelatorioDeIcms.h"

#include "platform/print/TextJob.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"

#include <cmath>

namespace cv::tax::icms {

namespace {

// These headings are rulers for the fixed columns of linhaDoConhecimento: moving a column there
// means moving its title in the headings that show it.
constexpr auto CabecalhoCnpj = "EMISSAO    CONHECIM  RESPONSAVEL FRETE          CNPJ               CFOP   V.CONTABIL         BASE   %   ICMS     OUTROS  SITUACAO";
constexpr auto CabecalhoDestino = "EMISSAO    CONHECIM  RESPONSAVEL FRETE          DESTINO            CFOP   V.CONTABIL         BASE   %   ICMS     OUTROS  SITUACAO";
constexpr auto CabecalhoOrigem = "EMISSAO    CONHECIM  ORIGEM                     DESTINO            CFOP   V.CONTABIL         BASE   %   ICMS     OUTROS  SITUACAO";
constexpr auto CabecalhoOperacao = "CFOP  CONHECIM  RESPONSAVEL FRETE          DESTINO            EMISSAO     V.CONTABIL        BASE    %   ICMS     OUTROS  SITUACAO";
constexpr auto CabecalhoConhecimento = "EMISSAO    CONHECIM  RESPONSAVEL FRETE          DESTINO            CFOP   V.CONTABIL        BASE    %   ICMS     OUTROS  SITUACAO";

const QString MascaraValor = QStringLiteral("###,##0.00");

QString u8(const char *s) { return QString::fromUtf8(s); }

// Ties go to the even digit: 0.125 becomes 0.12 and 0.375 becomes 0.38.
double centavos(double v) { return text::roundHalfEven(v, 2); }

// In these orders the outer group is the issue date. Its opening text prints the date, so
// linhaDoConhecimento leaves column 1 empty.
bool ordemPorData(OrdemDoIcms o)
{
    return o == OrdemDoIcms::PorDataDeEmissao || o == OrdemDoIcms::OrigemDestino || o == OrdemDoIcms::PorDataEConhecimento;
}

// The invoices stand in for the freight of another series than "UNI" in the origin and
// destination order, whose ICMS sums print zero.
bool valorDasNotas(const ConhecimentoDoIcms &c, const OpcoesDoIcms &o)
{
    return o.ordem == OrdemDoIcms::OrigemDestino && c.serie.trimmed() != QLatin1String("UNI");
}

QString cfopDaLinha(const ConhecimentoDoIcms &c) { return c.classeCfop.trimmed() + u'.' + c.cfop.trimmed(); }
QString chaveDoCfop(const ConhecimentoDoIcms &c) { return c.classeCfop.trimmed() + c.cfop.trimmed(); }
// Puts back the dot that chaveDoCfop leaves out: class "5" and code "353" make the key "5353" and
// the label "5.353". More than three characters after the first are cut.
QString cfopDoGrupo(const QString &chave) { return chave.left(1) + u'.' + chave.mid(1, 3); }
QString destino(const ConhecimentoDoIcms &c) { return c.ufDest.trimmed() + u' ' + c.cidadeDest.trimmed().left(14); }
QString origem(const ConhecimentoDoIcms &c) { return c.ufReme.trimmed() + u' ' + c.cidadeReme.trimmed().left(14); }
QString data(const QDateTime &d) { return d.date().toString(QStringLiteral("dd/MM/yyyy")); }
QString dataEHora(const QDateTime &d)
{
    // Midnight is taken as a date without a time and prints as the date alone.
    return d.time() == QTime(0, 0) ? data(d) : d.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

// A number over what stands in its field: its blanks leave the earlier writes (the rate inside
// the ICMS field) as the dot-matrix head does.
void numeroPorCima(print::TextJob &job, int linha, int coluna, const QString &mascara, double valor)
{
    const QString t = print::maskedNumber(mascara, valor);
    qsizetype brancos = 0;
    while (brancos < t.size() && t[brancos] == u' ')
        ++brancos;
    // With 120.00 in a ten-character field at column 99, the four leading blanks move the start to
    // 103, so a rate already printed in 100 and 101 stays readable.
    job.print(linha, coluna + int(brancos), t.mid(brancos));
}

// The indexes follow the array of quantiasDoConhecimento: accounting value, base, ICMS and others.
// Reordering that array would put sums under the wrong headings.
void quatroSomas(print::TextJob &job, int linha, const Somas &s, int colunaDaBase)
{
    job.printNumber(linha, 75, MascaraValor, s.valor(0));
    job.printNumber(linha, colunaDaBase, MascaraValor, s.valor(1));
    job.printNumber(linha, 99, MascaraValor, s.valor(2));
    job.printNumber(linha, 110, MascaraValor, s.valor(3));
}

// Label column and rule length belong together: 108 dashes from column 22 and 113 from column 17
// both end in column 129, the last of the form.
struct Forma {
    int colunaDoRotulo = 22;
    int regra = 108;
    // Ten characters from 88 end in column 97, like a row's base printed with nine from 89. The
    // PorConhecimento rows use eight characters and end in 96, hence its 87.
    int colunaDaBaseDasSomas = 88;
    QString cabecalho;
};

Forma formaDa(const OpcoesDoIcms &o)
{
    switch (o.ordem) {
    case OrdemDoIcms::PorCodigoDeOperacao: return {17, 113, 88, QLatin1String(CabecalhoOperacao)};
    case OrdemDoIcms::PorConhecimento: return {22, 108, 87, QLatin1String(CabecalhoConhecimento)};
    case OrdemDoIcms::OrigemDestino: return {22, 108, 88, QLatin1String(CabecalhoOrigem)};
    case OrdemDoIcms::PorDataDeEmissao:
        return {22, 108, 88, QLatin1String(o.imprimeCnpj ? CabecalhoCnpj : CabecalhoDestino)};
    case OrdemDoIcms::PorDataEConhecimento: return {22, 108, 88, QLatin1String(CabecalhoDestino)};
    }
    // Reached only by a value outside the enum, which gets the default measures and an empty
    // heading.
    return {};
}

void moldura(print::TextJob &job, int pagina, const OpcoesDoIcms &o, const Forma &f)
{
    job.print(1, 1, o.dataHora);
    job.printCentered(1, 67, u8("RELATORIO DE ICMS DA FILIAL ") + o.filial.trimmed());
    job.printRight(1, 130, u8("Pagina: ") + QString::number(pagina), print::RightEdge::EndsBefore);
    job.print(3, 50, u8("ORDEM DE IMPRESSAO ") + textoDaOrdem(o.ordem).trimmed());
    // A text in linhaTres replaces the company name whole; the name itself is cut to 25
    // characters.
    job.print(3, 1, o.linhaTres.isEmpty() ? o.razaoSocial.left(25) : o.linhaTres);
    job.print(4, 1, o.tipoDeEndereco.trimmed() + u' ' + o.endereco.trimmed() + u8(", ") + o.numero.trimmed());
    job.print(5, 1, o.bairro.trimmed() + u8(" - ") + o.cidade.trimmed() + u8(" - ") + o.uf.trimmed() + u8(" - ") + o.cep.trimmed());
    job.print(6, 1, o.cnpj.trimmed());
    job.printCentered(7, 67, u8("PERIODO DE: ") + o.inicio.toString(QStringLiteral("dd/MM/yyyy")) + u8(" A ") +
                                 o.fim.toString(QStringLiteral("dd/MM/yyyy")));
    const QString tracos(129, u'-');
    job.print(8, 1, tracos);
    job.print(9, 1, f.cabecalho);
    job.print(10, 1, tracos);
}

void linhaDoConhecimento(print::TextJob &job, int l, const ConhecimentoDoIcms &c, const OpcoesDoIcms &o)
{
    const std::array<double, 4> q = quantiasDoConhecimento(c, o);
    const bool operacao = o.ordem == OrdemDoIcms::PorCodigoDeOperacao;
    // Here the CFOP heads the group, so the row leaves it out and shows the issue date in the
    // later column instead.
    if (operacao) {
        job.print(l, 7, c.conhecimento);
        job.print(l, 17, c.pagador.left(25));
        job.print(l, 44, destino(c));
        job.print(l, 63, dataEHora(c.emissao));
    } else {
        if (o.ordem == OrdemDoIcms::PorConhecimento)
            job.print(l, 1, data(c.emissao));
        job.print(l, 12, c.conhecimento);
        job.print(l, 22, o.ordem == OrdemDoIcms::OrigemDestino ? origem(c) : c.pagador.left(25));
        job.print(l, 49, o.ordem == OrdemDoIcms::PorDataDeEmissao && o.imprimeCnpj ? c.cnpjPagador.left(18) : destino(c));
    }
    // Amounts print for bills whose situation is printed; a cancelled one keeps its identification
    // and gets the word at the end of the row.
    if (c.impresso()) {
        if (!operacao)
            job.print(l, 68, cfopDaLinha(c));
        job.printNumber(l, 75, MascaraValor, q[0]);
        // Taxed and untaxed bills fill different columns: a rate above zero prints base and rate,
        // a rate of zero prints the value under OUTROS.
        if (c.aliquota > 0) {
            const bool estreita = operacao || o.ordem == OrdemDoIcms::PorConhecimento;
            job.printNumber(l, 89, estreita ? QStringLiteral("#,##0.00") : QStringLiteral("##,##0.00"), centavos(q[1]));
            job.printNumber(l, 100, QStringLiteral("##"), c.aliquota);
        }
        if (c.icms > 0) {
            // another series shows the stored ICMS while its sums take none
            const double icms = valorDasNotas(c, o) ? c.icms : q[2];
            numeroPorCima(job, l, 99, MascaraValor, centavos(icms));
        }
        if (c.aliquota == 0)
            job.printNumber(l, 110, MascaraValor, centavos(q[3]));
    }
    if (c.cancelado())
        job.print(l, 121, u8("CANCELADO"));
}

}  // namespace

const QStringList &textosDasOrdens()
{
    // The position in this list is the integer value of OrdemDoIcms, so both must keep the same
    // sequence.
    static const QStringList t{u8("POR DATA DE EMISSÃO"), u8("POR CODIGO DE OPERAÇÃO"), u8("POR CONHECIMENTO"),
                               u8("POR DATA DE EMISSÃO + CONHECIMENTO"), u8("ORIGEM/DESTINO")};
    return t;
}

// value() gives an empty text for a number outside the list, where indexing would fail.
QString textoDaOrdem(OrdemDoIcms o) { return textosDasOrdens().value(int(o)); }

// The sort must begin with the keys imprimeRelatorioDeIcms groups by, outer before inner. In the
// date order that is the date, then class and code; rows of one group that came out apart would
// print as several groups, each with its own total.
QString clausulaDaOrdem(OrdemDoIcms o)
{
    switch (o) {
    case OrdemDoIcms::PorDataDeEmissao:
    case OrdemDoIcms::OrigemDestino: return u8(" Order By Cnh.DataDeEmissao, Cnh.ClasseCfop, Cnh.Cfop, Cnh.Conhecimento ");
    // The state groups of one CFOP must come out together: ordered by the destination city's
    // state, the one the groups are made of.
    case OrdemDoIcms::PorCodigoDeOperacao: return u8(" Order By Cnh.ClasseCfop, Cnh.Cfop, CidDest.Uf, Cnh.Conhecimento");
    case OrdemDoIcms::PorConhecimento: return u8(" Order By Cnh.Conhecimento, Cnh.DataDeEmissao,Cnh.ClasseCfop, Cnh.Cfop ");
    case OrdemDoIcms::PorDataEConhecimento: return u8(" Order By Cnh.DataDeEmissao, Cnh.Conhecimento ");
    }
    return {};
}

// Tells in which orders quantiasDoConhecimento scales the amounts by o.fator.
bool ordemComFator(OrdemDoIcms o) { return o == OrdemDoIcms::PorCodigoDeOperacao || o == OrdemDoIcms::PorDataEConhecimento; }

QString semMovimento(OrdemDoIcms o)
{
    return o == OrdemDoIcms::PorCodigoDeOperacao || o == OrdemDoIcms::PorConhecimento ? u8("Sem movimento para este período")
                                                                                      : u8("Sem Movimento para este Período");
}

// Compared exactly after trimming: any other situation, an empty one included, counts as neither
// printed nor cancelled.
bool ConhecimentoDoIcms::impresso() const { return situacao.trimmed() == QLatin1String("DOCUMENTO IMPRESSO"); }
bool ConhecimentoDoIcms::cancelado() const { return situacao.trimmed() == QLatin1String("CANCELADO"); }

QString linhaTresDasFaixas(const QString &filial, const QString &razaoSocial)
{
    // Branch codes beginning with 14 print a fixed name; the others keep the name passed in.
    return filial.left(2) == QLatin1String("14") ? u8("BREVANTO TRANSPORTES DAVU EPP") : razaoSocial;
}

print::TextSettings configuracaoDoIcms()
{
    // The 66 lines match the engine's default page length and the 129 columns match the dashes of
    // moldura.
    print::TextSettings s = print::previewedReport(print::Pitch::S17cpp, 66, 129, u8("Relatório de Icms"));
    s.printer = print::PrinterModel::Epson;
    s.testPort = false;
    s.useSpooler = true;
    s.preview.caption = u8("Relatório de ICMS");
    return s;
}

// Returns accounting value, base, ICMS and others. A rate above zero puts the amount under base
// and a rate of zero under others, so one of the two is zero.
std::array<double, 4> quantiasDoConhecimento(const ConhecimentoDoIcms &c, const OpcoesDoIcms &o)
{
    // With bands, the invoices' value and the factor play no part. A bill that is not printed
    // keeps a and b at zero and therefore declares no ICMS either.
    if (o.comFaixas) {
        double a = 0, b = 0, i = 0;
        if (c.impresso()) {
            // This regime keeps the real freight and base. The others take the value the bands
            // give for each, or zero when there is none.
            if (c.regime.trimmed() == QLatin1String("LUCRO REAL")) {
                a = c.freteTotal;
                b = c.base;
            } else {
                a = exports::valorDaFaixa(o.faixas, c.freteTotal).value_or(0.0);
                b = exports::valorDaFaixa(o.faixas, c.base).value_or(0.0);
            }
        }
        if (c.base == 0)
            b = 0;
        // The stored ICMS only decides whether there is any; the amount is the declared freight
        // times the rate, so 1000 at 12% gives 120. It has to be worked out before the one-centavo
        // test, which clears a and b.
        if (c.icms > 0)
            i = centavos(a) * centavos(c.aliquota) / 100.0;
        // a freight of one centavo declares nothing, its ICMS stays
        if (std::llround(c.freteTotal * 10000.0) == 100)
            a = b = 0;
        return {a, c.aliquota > 0 ? b : 0.0, i, c.aliquota > 0 ? 0.0 : a};
    }
    const bool notas = valorDasNotas(c, o);
    // When the invoices stand in, their value serves as accounting value and as base or others,
    // and the ICMS is zero.
    const double contabil = notas ? c.valorDasNotas : c.freteTotal;
    std::array<double, 4> q{contabil, c.aliquota > 0 ? (notas ? contabil : c.base) : 0.0, notas ? 0.0 : c.icms,
                            c.aliquota > 0 ? 0.0 : contabil};
    // Each amount is scaled and rounded on its own: freight and base 1000, ICMS 120, rate 12 and a
    // factor of 50 give 500, 500, 60 and 0.
    if (ordemComFator(o.ordem))
        for (double &v : q)
            v = centavos(v * o.fator / 100.0);
    return q;
}

Somas imprimeRelatorioDeIcms(print::TextJob &job, const OpcoesDoIcms &o, const QList<ConhecimentoDoIcms> &linhas, ResumoPorCfop &resumo,
                             const std::function<void()> &passo)
{
    // The callbacks below hold this and other locals by reference, which works because
    // paginaAgrupada finishes before this method returns.
    const Forma f = formaDa(o);
    // The first row decides for the whole summary whether the rate is shown.
    const bool semAliquotaNoResumo = !linhas.isEmpty() && valorDasNotas(linhas.first(), o);
    PaginacaoAgrupada p;
    p.moldura = [&](print::TextJob &j, int pagina) { moldura(j, pagina, o, f); };
    p.passo = passo;
    p.linha = [&](print::TextJob &j, int l, int i) {
        const ConhecimentoDoIcms &c = linhas[i];
        linhaDoConhecimento(j, l, c, o);
        const std::array<double, 4> q = quantiasDoConhecimento(c, o);
        // The summary is fed while the rows print. This relies on the engine calling p.linha once
        // per row and reading the summary only after the last one.
        resumo.entra(c.classeCfop, c.cfop, c.aliquota, q[0], q[1], q[2]);
    };
    p.quantias = [&](int i) {
        const ConhecimentoDoIcms &c = linhas[i];
        std::array<double, 4> q = quantiasDoConhecimento(c, o);
        if (!c.impresso())
            q[1] = q[3] = 0;
        return q;
    };
    const auto regra = [&](print::TextJob &j, int l) { j.print(l, f.colunaDoRotulo, QString(f.regra, u'-')); };
    const auto fecha = [&](const QString &rotulo) {
        // rotulo is captured by value because it is a parameter of fecha and is gone by the time
        // the returned function runs.
        return [&, rotulo](print::TextJob &j, int l, int, const Somas &s) {
            regra(j, l);
            j.print(l + 1, f.colunaDoRotulo, rotulo);
            quatroSomas(j, l + 1, s, 88);
        };
    };
    // PorCodigoDeOperacao sets its own outer key below; PorConhecimento needs none, since with
    // niveis at 0 the engine asks for no key.
    if (ordemPorData(o.ordem)) {
        p.chaveExterna = [&](int i) { return QVariant(linhas[i].emissao); };
        p.abreGrupo = [&](print::TextJob &j, int l, int i) { j.print(l, 1, data(linhas[i].emissao)); };
    }
    switch (o.ordem) {
    case OrdemDoIcms::PorDataDeEmissao:
    case OrdemDoIcms::OrigemDestino:
        p.niveis = 2;
        // The rate is not part of the key, so bills of one CFOP with different rates share a
        // sub-total.
        p.chaveInterna = [&](int i) { return QVariant(chaveDoCfop(linhas[i])); };
        p.fechaInterno = [&](print::TextJob &j, int l, int ultima, const Somas &s) {
            regra(j, l);
            j.print(l + 1, 22, u8("SUB-TOTAL"));
            j.print(l + 1, 68, cfopDoGrupo(chaveDoCfop(linhas[ultima])));
            quatroSomas(j, l + 1, s, 88);
        };
        p.fechaExterno = fecha(u8("TOTAL DO DIA"));
        break;
    case OrdemDoIcms::PorCodigoDeOperacao:
        p.niveis = 2;
        p.chaveExterna = [&](int i) { return QVariant(chaveDoCfop(linhas[i])); };
        // The state inside the CFOP is the same sequence the order clause sorts by.
        p.chaveInterna = [&](int i) { return QVariant(linhas[i].ufDest.trimmed()); };
        p.abreGrupo = [&](print::TextJob &j, int l, int i) { j.print(l, 1, cfopDoGrupo(chaveDoCfop(linhas[i]))); };
        p.fechaInterno = [&](print::TextJob &j, int l, int ultima, const Somas &s) {
            regra(j, l);
            j.print(l + 1, 17, u8("SUB-TOTAL"));
            j.print(l + 1, 38, linhas[ultima].ufDest.trimmed());
            quatroSomas(j, l + 1, s, 88);
        };
        p.fechaExterno = fecha(u8("TOTAL DO DIA"));
        break;
    case OrdemDoIcms::PorDataEConhecimento:
        p.niveis = 1;
        p.fechaExterno = fecha(u8("TOTAL DO DIA "));
        break;
    case OrdemDoIcms::PorConhecimento:
        p.niveis = 0;
        // The period total prints here, before the summary, and totalGeral repeats it after the
        // summary.
        p.fechaSemGrupos = [&](print::TextJob &j, int l, const Somas &total) {
            regra(j, l);
            j.print(l + 1, 22, u8("TOTAL GERAL PERIODO"));
            // 87 is this order's base column in formaDa; the two have to agree.
            quatroSomas(j, l + 1, total, 87);
        };
        break;
    }
    // The number of summary rows is fixed before the first bill prints; their values are read
    // later, when the closing block runs.
    p.linhasDoResumo = int(resumo.linhas().size());
    // Asked in the closing block, after all bills have entered, so a row is passed over on its
    // final sums.
    p.resumoPassaAoLargo = [&](int r) { return resumo.linhas()[r].valores.zero(); };
    p.aberturaDoResumo = [&](print::TextJob &j, int l) {
        regra(j, l);
        j.print(l + 1, f.colunaDoRotulo, u8("RESUMO"));
    };
    p.linhaDoResumo = [&](print::TextJob &j, int l, int r) {
        const ResumoPorCfop::Linha &x = resumo.linhas()[r];
        j.print(l, 34, x.classeCfop + u'.' + x.cfop);
        j.printNumber(l, 75, MascaraValor, x.valores.valor(0));
        j.printNumber(l, f.colunaDaBaseDasSomas, MascaraValor, x.valores.valor(1));
        if (x.aliquota != 0 && !semAliquotaNoResumo) {
            j.printNumber(l, 45, QStringLiteral("##"), x.aliquota);
            j.print(l, 48, u8("%"));
        }
        j.printNumber(l, 99, MascaraValor, x.valores.valor(2));
        j.printNumber(l, 110, MascaraValor, x.valores.valor(3));
    };
    p.totalGeral = [&](print::TextJob &j, int l, const Somas &total) {
        regra(j, l);
        j.print(l + 1, f.colunaDoRotulo, o.ordem == OrdemDoIcms::PorConhecimento ? u8("TOTAL GERAL PERIODO") : u8("TOTAL GERAL"));
        quatroSomas(j, l + 1, total, f.colunaDaBaseDasSomas);
    };
    return paginaAgrupada(job, int(linhas.size()), p);
}

namespace {

constexpr auto TitulosDoCredito = "DATA       CTRC          SERIE   CFOP    TOMADOR SERVICO                          I.E                 REM/DEST.    VR.PREST.EM R$";
// Rows and blocks start on this line at the latest. A day's block started at 60 ends at 63, inside
// the 66-line form.
constexpr int UltimaLinha = 60;

void cabecalho(print::TextJob &job, const CabecalhoDoCredito &c, int pagina)
{
    const QString tracos(129, u'-');
    job.printCentered(1, 67, u8("DEMONSTRATIVO DO CREDITO P/ SUBSTITUIÇAO TRIBUTARIA DO I.C.M.S REF MES  ") +
                                 c.inicio.toString(QStringLiteral("MM/yyyy")));
    job.printCentered(3, 67, u8("PERIODO DE: ") + c.inicio.toString(QStringLiteral("dd/MM/yyyy")) + u8(" A ") +
                                 c.fim.toString(QStringLiteral("dd/MM/yyyy")));
    job.print(4, 3, tracos);
    job.print(5, 3, c.empresa);
    job.print(6, 3, QStringList{c.tipoDeEndereco.trimmed(), c.endereco.trimmed(), c.numero.trimmed(), c.cidade.trimmed(), c.uf.trimmed()}.join(u' '));
    job.print(7, 3, c.inscricao.trimmed());
    job.print(8, 3, c.cnpj.trimmed());
    job.print(9, 122, u8("Página:  ") + QString::number(pagina));
    job.print(10, 3, tracos);
    job.print(11, 3, QString::fromLatin1(TitulosDoCredito));
    job.print(12, 3, tracos);
}

void linha(print::TextJob &job, int l, const ConhecimentoDoCredito &b)
{
    job.print(l, 3, text::dateTimeToStr(b.emissao).left(18));
    job.print(l, 14, b.conhecimento.left(18));
    if (b.situacao.trimmed() == QLatin1String("CANCELADO")) {
        job.print(l, 44, u8("CANCELADO"));
        return;
    }
    job.print(l, 28, b.serie);
    job.print(l, 36, b.classeCfop.trimmed() + u'.' + b.cfop.trimmed());
    job.print(l, 44, b.pagador);
    job.print(l, 85, b.inscricao);
    // Only CIF means the sender pays; any other text, an empty one included, prints as the
    // receiver.
    job.print(l, 105, b.cifFob.trimmed() == QLatin1String("CIF") ? u8("REM") : u8("DEST"));
    job.printNumber(l, 123, QStringLiteral("#,##0.00"), b.frete);
}

}  // namespace

print::TextSettings configuracaoDoCredito()
{
    print::TextSettings s = print::previewedReport(print::Pitch::S17cpp, 66, 133, u8("Demonstrativo do Crédito"));
    s.printer = print::PrinterModel::Epson;
    s.testPort = false;
    s.useSpooler = true;
    return s;
}

// Returns the grand total in centavos. An empty list still prints one page, with the header and a
// total of zero.
qint64 imprimeDemonstrativoDoCredito(print::TextJob &job, const CabecalhoDoCredito &c, const QList<ConhecimentoDoCredito> &linhas,
                                     const std::function<void()> &passo)
{
    const QString regra(104, u'-');
    // Whole centavos add up without rounding residues and are divided by 100 only to print: 12345
    // shows as 123.45.
    qint64 subTotal = 0, total = 0;
    // Leaves line l blank and uses the next three, so the caller moves on by four: at 20 the rules
    // take 21 and 23, the sub-total 22, and the next row 24. Clearing subTotal here is what starts
    // the next group.
    const auto blocoDoDia = [&](int l) {
        job.print(l + 1, 28, regra);
        job.print(l + 2, 28, u8("Sub-Total "));
        job.printNumber(l + 2, 123, QStringLiteral("#,##0.00"), double(subTotal) / 100.0);
        job.print(l + 3, 28, regra);
        subTotal = 0;
    };
    const auto blocoDoTotal = [&](int l) {
        job.print(l + 1, 28, regra);
        job.print(l + 2, 28, u8("Total Geral"));
        job.printNumber(l + 2, 123, QStringLiteral("#,##0.00"), double(total) / 100.0);
    };
    const qsizetype n = linhas.size();
    qsizetype i = 0;
    int pagina = 0;
    // A block the page no longer holds opens the next page, so a day is never added to the next
    // day's sub-total and the total is never left out.
    bool diaPendente = false;
    for (;;) {
        if (pagina > 0)
            job.newPage();
        cabecalho(job, c, ++pagina);
        int l = 13;
        if (diaPendente) {
            blocoDoDia(l);
            l += 4;
            diaPendente = false;
        }
        while (i < n && l <= UltimaLinha) {
            const QDateTime dia = linhas[i].emissao;
            // Also stops at the page end. If the next row has the same issue value, no block
            // prints and subTotal carries over to the next page.
            while (i < n && l <= UltimaLinha && linhas[i].emissao == dia) {
                linha(job, l, linhas[i]);
                const qint64 centavos = emCentavos(linhas[i].frete);
                subTotal += centavos;
                total += centavos;
                if (passo)
                    passo();
                ++i;
                ++l;
            }
            if (i < n && linhas[i].emissao != dia) {
                if (l <= UltimaLinha) {
                    blocoDoDia(l);
                    l += 4;
                } else {
                    // Here l is past 60, so the outer loop ends too and no further row is added
                    // before the pending block is printed.
                    diaPendente = true;
                }
            }
        }
        if (i >= n && !diaPendente && l <= UltimaLinha) {
            blocoDoTotal(l);
            return total;
        }
    }
}

}  // namespace cv::tax::icms
