#include "cte/RelatoriosCTe.h"

#include "platform/print/Report.h"
#include "platform/print/RowSource.h"
#include "platform/print/TextJob.h"
#include "platform/text/DateFormat.h"

namespace cv::cte {

namespace {

using data::FieldType;
using data::Param;

// A code listed for "CT-e" and for "Ambos" joins its "CT-e" row only, or the CT-e would print twice.
constexpr auto GerencialCTe =
    "Select C.SituacaoDoCalculoDoFrete,C.NumeroDoLote,C.FilialLancamento, C.Controle, C.SerieDoConhecimento, C.Conhecimento,"
    "C.DataDeCadastro,C.DataDeEmissao, C.CnpjRemetente,C.CnpjDestinatario, C.CifFob,C.Peso,C.PesoCubado, C.ValorDaNota,"
    "C.FreteTotal,C.CodigoDoErroCte, C.DACTE,E.DescricaoDoErro, REM.RazaoSocial Remetente, DES.RazaoSocial Destinatario "
    "from Conhecimento C left join Cliente REM on (C.CnpjRemetente=REM.Cnpj) left join Cliente DES on "
    "(C.CnpjDestinatario=DES.Cnpj) left join SpedErros E on (C.CodigoDoErroCte=E.CodigoDoErro and not exists (select 1 from "
    "SpedErros E2 where E2.CodigoDoErro=E.CodigoDoErro and E2.Sped='CT-e' and E.Sped<>'CT-e')) "
    "where C.FilialLancamento=:FilialLancamento and C.DataDeCadastro>=:De and C.DataDeCadastro<:Ate "
    "and C.SerieDoConhecimento=:SerieDoConhecimento and (E.Sped=:Sped1 or E.Sped=:Sped2) ";

constexpr auto FilialDoGerencial =
    "Select Fil.Filial, Fil.Sigla, Fil.Cnpj, Fil.TipoDeEndereco, Fil.Endereco, Fil.Numero, Fil.Bairro, Fil.Cidade, Fil.Uf, "
    "Fil.Cep, Fil.Inscricao, Emp.RazaoSocial From FILIAL Fil, EMPRESA Emp Where Fil.Empresa=Emp.Empresa and Fil.Filial=:Filial";

constexpr auto CTeEmitido =
    "Select CTe.Volumes, CTe.SerieDoConhecimento, CTe.CifFob, CTe.Conhecimento as CTe,Rem.RazaoSocial as RazaoRemetente,"
    "Des.RazaoSocial as RazaoDestinatario ,Des.Cidade CidadeDes,Des.Uf UfDes,CTe.ValorDaNota,CTe.Peso,CTe.PesoCubado,"
    "CTe.FreteTotal,CRC.Empresa,CRC.SerieDaFatura,CRC.Fatura, Red.RazaoSocial RazaoRedespacho, Red.Cidade CidadeRed,"
    "Red.Uf UfRed from Conhecimento CTe left join Cliente Rem on (CTe.CnpjRemetente=Rem.Cnpj) left join Cliente Des on "
    "(CTe.CnpjDestinatario=Des.Cnpj) left join Cliente Red on (CTe.CnpjRedespacho=Red.Cnpj) left join "
    "ContaReceberConhecimento CRC on (CTe.FilialLancamento=CRC.FilialLancamento and CTe.Controle=CRC.Controle) "
    "where CTe.FilialLancamento=:FilialLancamento and CTe.DataDeEmissao>=:DataInicio and CTe.DataDeEmissao<:DataFim "
    "and CTe.SituacaoDaImpressaoDoCtrc=:SituacaoDaImpressaoDoCtrc and CTe.CodigoDoErroCte=:CodigoDoErroCte and "
    "(CTe.SerieDoConhecimento in (";

struct FiltroGerencial {
    const char *entrada;
    const char *clausula;
    QList<std::pair<const char *, const char *>> params;
};

const QList<FiltroGerencial> &filtrosGerencial()
{
    static const QList<FiltroGerencial> f = {
        {"Todos (CT-e)", "", {}},
        {"CT-e com Uso Autorizado pelo SEFAZ", " and C.CodigoDoErroCte=:Autorizados ", {{"Autorizados", "100"}}},
        {"CT-e Aguardando Autorização do SEFAZ",
         " and C.CodigoDoErroCte<>:Aguardando and C.CodigoDoErroCte<>:Cancelado and C.CodigoDoErroCte<>:Inutilizado ",
         {{"Aguardando", "100"}, {"Cancelado", "101"}, {"Inutilizado", "102"}}},
        // as text: every code from "201" up, the lettered ones included
        {"CT-e Rejeitados pelo SEFAZ", " and C.CodigoDoErroCte>=:Rejeitados ", {{"Rejeitados", "201"}}},
        {"CT-e Cancelados", " and C.CodigoDoErroCte=:Cancelados ", {{"Cancelados", "101"}}},
        {"CT-e Inutilizados", " and C.CodigoDoErroCte=:Inutilizados ", {{"Inutilizados", "102"}}},
        {"CT-e com Lote em Processamento, Processado e Recebido",
         " and (C.CodigoDoErroCte=:Processamento or C.CodigoDoErroCte=:Processado or C.CodigoDoErroCte=:Recebido) ",
         {{"Processamento", "105"}, {"Processado", "104"}, {"Recebido", "103"}}},
        {"CT-e Aguardando Calculo & Envio p/ SEFAZ", " and C.CodigoDoErroCte=:CodigoDoErroCte ", {{"CodigoDoErroCte", "000"}}},
    };
    return f;
}

Param textoRc(const char *nome, const QString &v) { return Param{QLatin1String(nome), v, FieldType::String}; }
Param diaRc(const char *nome, QDate d) { return Param{QLatin1String(nome), QDateTime(d, QTime(0, 0)), FieldType::DateTime}; }

const QString MascaraPesoRc = QStringLiteral("#######");
const QString MascaraValorRc = QStringLiteral("###,##0.00");
const QString MascaraFreteRc = QStringLiteral("##,##0.00");

} // namespace

QStringList filtrosDoGerencialCTe()
{
    QStringList out;
    for (const FiltroGerencial &f : filtrosGerencial())
        out << QString::fromUtf8(f.entrada);
    return out;
}

SelecaoDeRelatorioCTe selecaoGerencialCTe(const QString &filial, const QDate &de, const QDate &ate, int filtro)
{
    const FiltroGerencial &f = filtrosGerencial().value(filtro < 0 || filtro >= filtrosGerencial().size() ? 0 : filtro);
    SelecaoDeRelatorioCTe s;
    s.sql = QString::fromUtf8(GerencialCTe) + QString::fromUtf8(f.clausula) + QStringLiteral(" Order by C.NumeroDoLote,C.Conhecimento ");
    // the registration date holds the hour: the last day counts whole
    s.params = {textoRc("FilialLancamento", filial.left(2)), diaRc("De", de), diaRc("Ate", ate.addDays(1)),
                textoRc("SerieDoConhecimento", QStringLiteral("UNI")), textoRc("Sped1", QStringLiteral("CT-e")),
                textoRc("Sped2", QStringLiteral("Ambos"))};
    for (const auto &[nome, valor] : f.params)
        s.params << textoRc(nome, QLatin1String(valor));
    return s;
}

SelecaoDeRelatorioCTe selecaoDaFilialDoGerencial(const QString &filial)
{
    return {QString::fromUtf8(FilialDoGerencial), {textoRc("Filial", filial.left(2))}};
}

void preparaTrabalhoGerencialCTe(print::TextJob &job)
{
    print::TextSettings &s = job.settings();
    s.printer = print::PrinterModel::Grafico;
    s.lines = 66;
    s.columns = 133;
    s.lpi = print::LinesPerInch::Seis;
    s.pitch = print::Pitch::S10cpp;
    s.useSpooler = true;
    s.testPort = false;
    s.title = QStringLiteral("Relatório de Conhecimentos Emitidos");
    s.preview.enabled = true;
    s.preview.look = print::PageLook::Striped;
    s.preview.zoom = -1;
    s.preview.caption = s.title;
}

void imprimeGerencialCTe(print::TextJob &job, const CabecalhoGerencialCTe &cab, const QList<LinhaGerencialCTe> &linhas,
                         const std::function<void()> &aCadaCTe)
{
    const QString tracos(133, u'-');
    int pagina = 0;
    auto cabecalho = [&] {
        if (++pagina > 1)
            job.newPage();
        job.print(1, 1, cab.dataHora);
        job.printCentered(1, 67, QStringLiteral("RELATORIO GERENCIAL DE CT-e"));
        job.printRight(1, 133, QStringLiteral("Pagina: ") + QString::number(pagina), print::RightEdge::EndsAt);
        job.print(3, 1, cab.RazaoSocial);
        job.print(4, 1, cab.TipoDeEndereco + u' ' + cab.Endereco + QStringLiteral(", ") + cab.Numero);
        job.print(5, 1, cab.Bairro + QStringLiteral(" - ") + cab.Cidade + QStringLiteral(" - ") + cab.Uf + QStringLiteral(" - ") + cab.Cep);
        job.print(6, 1, cab.Cnpj + QStringLiteral(" - ") + cab.Inscricao);
        job.printCentered(7, 67, QStringLiteral("PERIODO DE: ") + text::dateToStr(cab.de) + QStringLiteral(" A ") +
                                     text::dateToStr(cab.ate) + QStringLiteral(" - FILTRO ") + cab.filtro);
        job.print(8, 1, tracos);
        job.print(9, 1, cab.comFrete ? QStringLiteral("LOTE CT-e      CONTROLE      REMETENTE             DESTINATARIO       PESO  VLR DA NOTA       FRETE  COD-STATUS")
                                     : QStringLiteral("LOTE CT-e      CONTROLE      REMETENTE             DESTINATARIO       PESO  VLR DA NOTA              COD-STATUS"));
        job.print(10, 1, tracos);
    };
    auto linhaDoLote = [&](int linha, const QString &lote) { job.print(linha, 1, QStringLiteral("LOTE No: ") + lote.trimmed(), print::Bold); };

    cabecalho();
    int linha = 11;
    double peso = 0, valor = 0, frete = 0;
    int autorizados = 0, outros = 0;
    qsizetype i = 0;
    while (i < linhas.size()) {
        const QString lote = linhas[i].NumeroDoLote;
        if (linha >= 58) {
            cabecalho();
            linha = 11;
        }
        linhaDoLote(linha++, lote);
        while (i < linhas.size() && linhas[i].NumeroDoLote == lote) {
            if (linha > 57) {
                cabecalho();
                linha = 11;
                linhaDoLote(linha++, lote);
            }
            const LinhaGerencialCTe &c = linhas[i];
            const bool aguardando = c.CodigoDoErroCte == QLatin1String("000");
            if (!aguardando)
                job.print(linha, 6, c.Conhecimento);
            job.print(linha, 16, c.Controle);
            job.print(linha, 30, c.Remetente.left(20));
            job.print(linha, 52, c.Destinatario.left(20));
            job.printNumber(linha, 68, MascaraPesoRc, c.Peso);
            job.printNumber(linha, 78, MascaraValorRc, c.ValorDaNota);
            if (cab.comFrete)
                job.printNumber(linha, 91, MascaraFreteRc, c.FreteTotal);
            job.print(linha, 102, c.CodigoDoErroCte);
            const bool semCalculo = c.SituacaoDoCalculoDoFrete.trimmed() != QLatin1String("FRETE CALCULADO");
            job.print(linha, 106, aguardando && semCalculo ? QStringLiteral("Aguardando Calculo de Frete") : c.DescricaoDoErro.left(28));
            ++linha;
            peso += c.Peso;
            valor += c.ValorDaNota;
            frete += c.FreteTotal;
            (c.CodigoDoErroCte == QLatin1String("100") ? autorizados : outros)++;
            if (aCadaCTe)
                aCadaCTe();
            ++i;
        }
    }
    job.print(linha, 1, tracos);
    ++linha;
    job.print(linha, 1, QStringLiteral("Total Geral - CTe Antorizado ") + QString::number(autorizados) + QStringLiteral(" Outros ") +
                            QString::number(outros));
    job.printNumber(linha, 68, MascaraPesoRc, peso);
    job.printNumber(linha, 78, MascaraValorRc, valor);
    if (cab.comFrete)
        job.printNumber(linha, 91, MascaraFreteRc, frete);
}

// ---- issued CT-e ----

QString textoDasSeries(const QStringList &series)
{
    QStringList citadas;
    for (const QString &s : series)
        citadas << u'\'' + s + u'\'';
    return u'(' + citadas.join(QStringLiteral(", ")) + u')';
}

SelecaoDeRelatorioCTe selecaoCTeEmitido(const EscolhasCTeEmitido &e)
{
    SelecaoDeRelatorioCTe s;
    if (e.series.isEmpty())
        return s;
    s.sql = QString::fromUtf8(CTeEmitido);
    s.params = {textoRc("FilialLancamento", e.filial.left(2)), diaRc("DataInicio", e.de), diaRc("DataFim", e.ate.addDays(1)),
                textoRc("SituacaoDaImpressaoDoCtrc", QStringLiteral("DOCUMENTO IMPRESSO")), textoRc("CodigoDoErroCte", QStringLiteral("100"))};
    QStringList marcas;
    for (qsizetype i = 0; i < e.series.size(); ++i) {
        const QString nome = QStringLiteral("Serie%1").arg(i);
        marcas << u':' + nome;
        s.params << Param{nome, e.series[i], FieldType::String};
    }
    s.sql += marcas.join(u',') + QStringLiteral(") )");
    if (e.porUf) {
        s.sql += QStringLiteral(" and Des.Uf=:Uf ");
        s.params << textoRc("Uf", e.destino.left(2));
    } else {
        s.sql += QStringLiteral(" and CTe.FilialDestino=:FilialDestino ");
        s.params << textoRc("FilialDestino", e.destino.left(2));
    }
    s.sql += QStringLiteral(" Order by CTe.Conhecimento ");
    return s;
}

namespace {

using print::Band;
using print::FontSpec;
using print::ReportItem;

ReportItem rotuloEm(const QString &texto, double x, double y, double w, double pt = 7, bool negrito = false,
                    Qt::Alignment a = Qt::AlignLeft)
{
    ReportItem i = ReportItem::label({}, QRectF(x, y, w, 4.5), texto, FontSpec{QStringLiteral("Arial"), pt, negrito});
    i.align = a | Qt::AlignTop;
    return i;
}

ReportItem expressaoEm(double x, double w, std::function<QString(const print::RowSource *)> e, bool direita = false,
                       bool negrito = false)
{
    ReportItem i;
    i.kind = ReportItem::Kind::Expression;
    i.rectMm = QRectF(x, 0, w, 4);
    i.expression = std::move(e);
    i.font = FontSpec{QStringLiteral("Arial"), 7, negrito};
    i.align = (direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;
    return i;
}

QString textoEm(const print::RowSource *r, const char *campo)
{
    return r ? r->value(QLatin1String(campo)).toString().trimmed() : QString();
}

bool temRedespacho(const print::RowSource *r) { return !textoEm(r, "RazaoRedespacho").isEmpty(); }

} // namespace

std::unique_ptr<print::Report> RelatorioCTeEmitido(print::PacketRowSource &linhas, const CabecalhoCTeEmitido &c)
{
    auto rep = std::make_unique<print::Report>();
    rep->setClock(c.impressoEm);
    rep->setData(&linhas);
    rep->setup = print::PageSetup::a4(true);
    rep->setup.title = QStringLiteral("CTe Emitido");
    const double W = rep->setup.printableMm().width();
    struct Totais {
        double volumes = 0, peso = 0, valor = 0, frete = 0;
    };
    auto t = std::make_shared<Totais>();
    rep->beforePrint = [t] { *t = Totais{}; };

    Band &cab = rep->columnHeader;
    cab.enabled = true;
    const QString dia = QStringLiteral("dd/MM/yyyy");
    cab.items << rotuloEm(c.razaoSocial.trimmed(), 0, 0, W * 0.6, 10, true)
              << rotuloEm(QStringLiteral("CTe EMITIDO"), 0, 0, W, 11, true, Qt::AlignHCenter)
              << rotuloEm(QStringLiteral("Impresso em ") + c.impressoEm.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")), W - 70, 0, 70, 7,
                          false, Qt::AlignRight)
              << rotuloEm(c.endereco, 0, 5, W * 0.5) << rotuloEm(c.cidadeUf, 0, 9, W * 0.5)
              << rotuloEm(QStringLiteral("Filial Emissão") + u'-' + c.filial, W * 0.5, 5, W * 0.25)
              << rotuloEm(QStringLiteral("Destino") + QStringLiteral(" - ") + c.destino, W * 0.5, 9, W * 0.25)
              << rotuloEm(QStringLiteral("Período de - ") + c.de.toString(dia), W * 0.75, 5, W * 0.25)
              << rotuloEm(QStringLiteral("Até        - ") + c.ate.toString(dia), W * 0.75, 9, W * 0.25)
              << rotuloEm(QStringLiteral("Séries") + u'-' + c.series, 0, 13, W);
    struct Coluna {
        const char *titulo;
        double largura;
        bool direita;
        std::function<QString(const print::RowSource *)> valor;
    };
    auto numero = [](const char *campo, const char *formato) {
        return [campo, formato](const print::RowSource *r) {
            const QVariant v = r ? r->value(QLatin1String(campo)) : QVariant();
            return v.isNull() ? QString() : print::displayText(v.toDouble(), QLatin1String(formato));
        };
    };
    auto texto = [](const char *campo) { return [campo](const print::RowSource *r) { return textoEm(r, campo); }; };
    auto recebedor = [](const char *red, const char *des) {
        return [red, des](const print::RowSource *r) { return textoEm(r, temRedespacho(r) ? red : des); };
    };
    const QList<Coluna> colunas = {
        {"CT-e", 16, false, texto("CTe")},
        {"SER", 9, false, texto("SerieDoConhecimento")},
        {"FRETE", 10, false, texto("CifFob")},
        {"REMETENTE", 50, false, texto("RazaoRemetente")},
        {"DESTINATÁRIO", 50, false, recebedor("RazaoRedespacho", "RazaoDestinatario")},
        {"CIDADE", 30, false, recebedor("CidadeRed", "CidadeDes")},
        {"UF", 7, false, recebedor("UfRed", "UfDes")},
        {"FATURA", 25, false,
         [](const print::RowSource *r) {
             return (textoEm(r, "Empresa") + u' ' + textoEm(r, "SerieDaFatura") + u' ' + textoEm(r, "Fatura")).trimmed();
         }},
        {"VOL", 10, true, numero("Volumes", "0")},
        {"PESO", 18, true, numero("Peso", "0.000")},
        {"PESO M3", 18, true, numero("PesoCubado", "0.000")},
        {"Valor NFe", 17, true, numero("ValorDaNota", "0.00")},
        {"FRETE", 17, true, numero("FreteTotal", "0.00")},
    };
    double x = 0;
    QHash<QString, std::pair<double, double>> posicao;
    for (const Coluna &col : colunas) {
        const double folga = col.direita || x == 0 ? 0 : 1.5;
        cab.items << rotuloEm(QString::fromUtf8(col.titulo), x + folga, 19, col.largura - 1 - folga, 7, true,
                              col.direita ? Qt::AlignRight : Qt::AlignLeft);
        rep->detail.items << expressaoEm(x + folga, col.largura - 1 - folga, col.valor, col.direita);
        posicao.insert(QString::fromUtf8(col.titulo), {x, col.largura - 1});
        x += col.largura;
    }
    cab.items << ReportItem::line(QRectF(0, 18, W, 0)) << ReportItem::line(QRectF(0, 23.5, W, 0));
    cab.heightMm = 25;
    rep->detail.beforePrint = [t, &linhas](Band &) {
        t->volumes += linhas.value(QStringLiteral("Volumes")).toDouble();
        t->peso += linhas.value(QStringLiteral("Peso")).toDouble();
        t->valor += linhas.value(QStringLiteral("ValorDaNota")).toDouble();
        t->frete += linhas.value(QStringLiteral("FreteTotal")).toDouble();
        return true;
    };
    rep->detail.heightMm = 4;
    rep->summary.enabled = true;
    rep->summary.items << ReportItem::line(QRectF(0, 0.5, W, 0)) << rotuloEm(QStringLiteral("TOTAIS"), 0, 1.5, 40, 7, true);
    auto total = [&](const char *coluna, std::function<QString()> v) {
        const auto [px, w] = posicao.value(QString::fromUtf8(coluna));
        ReportItem i = expressaoEm(px, w, [v](const print::RowSource *) { return v(); }, true, true);
        i.rectMm.moveTop(1.5);
        rep->summary.items << i;
    };
    total("VOL", [t] { return print::displayText(t->volumes, QStringLiteral("0")); });
    total("PESO", [t] { return print::displayText(t->peso, QStringLiteral("0.000")); });
    total("Valor NFe", [t] { return print::displayText(t->valor, QStringLiteral("0.00")); });
    // two columns are titled "FRETE": the later one, the value, is the one kept
    total("FRETE", [t] { return print::displayText(t->frete, QStringLiteral("0.00")); });
    rep->summary.heightMm = 7;
    return rep;
}

TForm_RelCTeEmitidoNovo::TForm_RelCTeEmitidoNovo(const data::DataPacket &linhas, const CabecalhoCTeEmitido &c)
    : m_fonte(std::make_unique<print::PacketRowSource>(linhas)), m_rep(RelatorioCTeEmitido(*m_fonte, c))
{
}

TForm_RelCTeEmitidoNovo::~TForm_RelCTeEmitidoNovo() = default;

} // namespace cv::cte
