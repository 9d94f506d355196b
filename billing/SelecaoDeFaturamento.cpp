#include "billing/SelecaoDeFaturamento.h"

#include "billing/Consultas.h"
#include "billing/RegrasDaGeracao.h"

#include "shell/PainelDePesquisa.h"

#include <QStringList>

namespace cv::billing {

using data::FieldType;
using data::Param;

namespace {

const char *const ColunasDosPagadores =
    "Select Distinct Cnh.Empresa, Cnh.SerieDoConhecimento, Cnh.CnpjResponsavelPeloFrete, Cli.RazaoSocial, Cli.Condicao, Cli.Cobranca, "
    "Cli.Prazo, Cli.FaturamentoGrupo, Cli.CobTipoDeEndereco, Cli.CobEndereco, Cli.CobNumero, Cli.CobBairro, Cli.CobCidade, Cli.CobUf, "
    "Cli.CobCep, Cli.AgruparPor, CAFat.CodigoDeBloqueio, Cli.DataMeiorMenor From CONHECIMENTO Cnh inner JOIN CONHECIMENTOAFATURAR CAFat "
    "ON (CAFat.FilialLancamento=Cnh.FilialLancamento and CAFat.Controle=Cnh.Controle%1) left JOIN CLIENTE Cli ON "
    "(Cli.Cnpj=Cnh.CnpjResponsavelPeloFrete) where ";

const char *const ColunasDosConhecimentos =
    "Select Cnh.FilialLancamento, Cnh.Controle, Cnh.Empresa, Cnh.FilialOrigem, Cnh.Conhecimento, Cnh.DataDeEmissao, Cnh.FreteTotal, "
    "Cnh.CnpjRemetente, Cnh.CnpjDestinatario, Cnh.Servico, Cnh.CnpjResponsavelPeloFrete, Sum(D.Saldo) Desconto From Conhecimento Cnh "
    "inner Join ConhecimentoAFaturar CAFat on (CAFat.FilialLancamento=Cnh.FilialLancamento and CAFat.Controle=Cnh.Controle%1) "
    "Left Join Desconto D on (D.FilialLancamento=Cnh.FilialLancamento and D.Controle=Cnh.Controle and D.Situacao=:Situacao) "
    "Left Join Cliente C on (C.Cnpj=Cnh.CnpjResponsavelPeloFrete) where ";

const char *const AgrupamentoDosConhecimentos =
    " Group by Cnh.FilialLancamento, Cnh.Controle, Cnh.Empresa, Cnh.FilialOrigem, Cnh.Conhecimento, Cnh.DataDeEmissao, "
    "Cnh.FreteTotal, Cnh.CnpjRemetente, Cnh.CnpjDestinatario, Cnh.Servico, Cnh.CnpjResponsavelPeloFrete Order By Cnh.Conhecimento";

bool todos(const QString &s)
{
    const QString t = s.trimmed();
    return t.isEmpty() || t == QLatin1String("TODOS") || t == QLatin1String("TODAS");
}

Param texto(const char *nome, const QString &valor) { return Param{QLatin1String(nome), valor}; }

// The block condition of the queue join: the chosen code in per-client mode, any code for a
// typed bill (the user was asked about a blocked one), else the free code "001".
QString condicaoDoBloqueio(const EscolhasDaSelecao &e, data::Params &ps)
{
    switch (e.modo) {
    case ModoDeFaturamento::Cliente:
        ps << texto("CodigoDeBloqueio", e.tipoDeBloqueio.left(3));
        return QStringLiteral(" and CAFat.CodigoDeBloqueio=:CodigoDeBloqueio");
    case ModoDeFaturamento::Conhecimento:
        return {};
    default:
        return QStringLiteral(" and CAFat.CodigoDeBloqueio='001'");
    }
}

// The service condition: the chosen service where one was chosen, else every service but 99.
QString condicaoDoServico(const EscolhasDaSelecao &e, data::Params &ps)
{
    QString escolhido;
    if (e.modo == ModoDeFaturamento::Cliente && !todos(e.servicoCliente))
        escolhido = e.servicoCliente;
    else if (e.modo == ModoDeFaturamento::Geral && e.aba == AbaDoGeral::Servico && !todos(e.servico))
        escolhido = e.servico;
    if (escolhido.isEmpty()) {
        ps << texto("Servico", QStringLiteral("99"));
        return QStringLiteral("(Cnh.Servico<>:Servico)");
    }
    ps << texto("Servico", escolhido.left(2));
    return QStringLiteral("(COALESCE(Cnh.Servico,'') like :Servico)");
}

QString condicaoDaData(const EscolhasDaSelecao &e, data::Params &ps)
{
    if (e.usarData) {
        ps << shell::parametrosDoPeriodo(e.de, e.ate, QStringLiteral("DataInicial"), QStringLiteral("DataFinal"));
        return QStringLiteral("(Cnh.DataDeEmissao between :DataInicial and :DataFinal)");
    }
    ps << Param{QStringLiteral("DataFinal"), shell::fimDoDia(e.ate), FieldType::DateTime};
    return QStringLiteral("(Cnh.DataDeEmissao <= :DataFinal)");
}

QString cifFob(const EscolhasDaSelecao &e, const char *todosOs)
{
    return e.cifFob.trimmed() == QLatin1String("TODOS") || e.cifFob.trimmed().isEmpty() ? QLatin1String(todosOs) : e.cifFob.trimmed();
}

// The product restricts the bills in per-client mode when one was chosen.
bool restringeProduto(const EscolhasDaSelecao &e) { return e.modo == ModoDeFaturamento::Cliente && !todos(e.produto); }

} // namespace

QString filtroDeFilial(const QString &entrada)
{
    const QString t = entrada.trimmed();
    return t.isEmpty() || t == QLatin1String("TODAS") || t == QLatin1String("TODAS AS FILIAIS") ? QStringLiteral("%%") : t.left(2);
}

QString filialDeOrigem(const EscolhasDaSelecao &e)
{
    if (e.modo == ModoDeFaturamento::Cliente)
        return filtroDeFilial(e.filialDeEmissao);
    if (e.modo == ModoDeFaturamento::Geral && e.aba == AbaDoGeral::Grupo)
        return filtroDeFilial(e.grupoMaisFilial);
    if (e.modo == ModoDeFaturamento::Geral && e.aba == AbaDoGeral::FilialOrigem)
        return filtroDeFilial(e.filialOrigem);
    return QStringLiteral("%%");
}

QString filialDeDestino(const EscolhasDaSelecao &e)
{
    return e.modo == ModoDeFaturamento::Geral && e.aba == AbaDoGeral::FilialDestino ? filtroDeFilial(e.filialDestino) : QStringLiteral("%%");
}

InstrucaoDaSelecao instrucaoDosPagadores(const EscolhasDaSelecao &e)
{
    InstrucaoDaSelecao r;
    const QString bloqueio = condicaoDoBloqueio(e, r.params);
    QStringList w;
    if (e.modo == ModoDeFaturamento::Conhecimento) {
        w << QStringLiteral("(Cnh.FilialLancamento=:FilialLancamento and Cnh.Controle=:Controle)");
        r.params << texto("FilialLancamento", e.filialLancamento.trimmed()) << texto("Controle", e.controle.trimmed());
        if (!todos(e.seriePorConhecimento)) {
            w << QStringLiteral("(Cnh.SerieDoConhecimento=:SerieDoConhecimento)");
            r.params << texto("SerieDoConhecimento", e.seriePorConhecimento.trimmed());
        }
    } else {
        QString cnpj = QString(20, u'%');
        if (e.modo == ModoDeFaturamento::Cliente)
            cnpj = e.agruparPorCnpj ? e.cnpj.trimmed().left(10) + QStringLiteral("%%") : e.cnpj.trimmed();
        w << QStringLiteral("(COALESCE(Cnh.CnpjResponsavelPeloFrete,'') like :CnpjResponsavelPeloFrete)");
        r.params << texto("CnpjResponsavelPeloFrete", cnpj);
        w << condicaoDoServico(e, r.params);
        w << QStringLiteral("(COALESCE(Cnh.FilialLancamento,'') like :FilialLancamento)");
        r.params << texto("FilialLancamento", filialDeOrigem(e));
        w << QStringLiteral("(Cnh.Empresa like :Empresa)");
        r.params << texto("Empresa", e.modo == ModoDeFaturamento::Geral ? e.empresa.trimmed().left(2) : QStringLiteral("%%"));
        w << QStringLiteral("(COALESCE(Cnh.CifFob,'') like :CifFob)");
        r.params << texto("CifFob", cifFob(e, "%%%"));
        w << condicaoDaData(e, r.params);
        const bool porEstado = e.modo == ModoDeFaturamento::Geral && e.aba == AbaDoGeral::Estado;
        const bool porGrupo = e.modo == ModoDeFaturamento::Geral && e.aba == AbaDoGeral::Grupo;
        w << QStringLiteral("(COALESCE(Cli.UF,'') like :UF)");
        r.params << texto("UF", porEstado ? e.uf.trimmed().left(2) : QStringLiteral("%%"));
        w << QStringLiteral("(COALESCE(Cli.FaturamentoGrupo,'') like :FaturamentoGrupo)");
        r.params << texto("FaturamentoGrupo", porGrupo ? e.grupo.trimmed().left(3) : QStringLiteral("%%%"));
        w << QStringLiteral("(COALESCE(Cnh.FilialDestino,'') like :FilialDestino)");
        r.params << texto("FilialDestino", filialDeDestino(e));
        if (e.modo == ModoDeFaturamento::Cliente && !todos(e.serie)) {
            w << QStringLiteral("(Cnh.SerieDoConhecimento=:SerieDoConhecimento)");
            r.params << texto("SerieDoConhecimento", e.serie.trimmed());
        }
        if (e.modo == ModoDeFaturamento::Portador) {
            w << QStringLiteral("(Cli.Portador=:Portador)");
            r.params << texto("Portador", e.portador.trimmed());
        }
        // a payer is listed only for bills of the product its bills are restricted to
        if (restringeProduto(e)) {
            w << QStringLiteral("(Cnh.CodigoDoProduto=:CodigoDoProduto)");
            r.params << texto("CodigoDoProduto", e.produto.trimmed().left(5));
        }
    }
    if (e.entregue)
        w << QStringLiteral("(Cnh.DataDeEntrega is not Null)");
    w << QStringLiteral(CV_DOCUMENTO_FATURAVEL("Cnh"));
    r.sql = QString::fromLatin1(ColunasDosPagadores).arg(bloqueio) + w.join(QStringLiteral(" and ")) +
            QStringLiteral(" Order By Cli.RazaoSocial");
    return r;
}

InstrucaoDaSelecao instrucaoDosConhecimentos(const EscolhasDaSelecao &e, const QString &primeiroPagador)
{
    InstrucaoDaSelecao r;
    const QString bloqueio = condicaoDoBloqueio(e, r.params);
    r.params << texto("Situacao", QStringLiteral("AGUARDANDO FATURAMENTO"));
    QStringList w;
    if (e.modo == ModoDeFaturamento::Conhecimento) {
        w << QStringLiteral("(Cnh.FilialLancamento=:FilialLancamento and Cnh.Controle=:Controle)");
        r.params << texto("FilialLancamento", e.filialLancamento.trimmed()) << texto("Controle", e.controle.trimmed());
    } else {
        QString cnpj = QStringLiteral("%%");
        if (e.modo == ModoDeFaturamento::Cliente)
            cnpj = e.agruparPorCnpj ? primeiroPagador.trimmed().left(10) + QStringLiteral("%%") : primeiroPagador.trimmed();
        w << QStringLiteral("(COALESCE(Cnh.CnpjResponsavelPeloFrete,'') like :CnpjResponsavelPeloFrete)");
        r.params << texto("CnpjResponsavelPeloFrete", cnpj);
        w << QStringLiteral("(COALESCE(Cnh.FilialLancamento,'') like :FilialLancamento)");
        r.params << texto("FilialLancamento", filialDeOrigem(e));
        w << condicaoDaData(e, r.params);
        w << QStringLiteral("(COALESCE(Cnh.CifFob,'') like :CifFob)");
        r.params << texto("CifFob", cifFob(e, "%%"));
        w << condicaoDoServico(e, r.params);
        const bool porGrupo = e.modo == ModoDeFaturamento::Geral && e.aba == AbaDoGeral::Grupo;
        w << QStringLiteral("(COALESCE(C.FaturamentoGrupo,'') like :FaturamentoGrupo)");
        r.params << texto("FaturamentoGrupo", porGrupo ? e.grupo.trimmed().left(3) : QStringLiteral("%%"));
    }
    if (e.entregue)
        w << QStringLiteral("(Cnh.DataDeEntrega is not Null)");
    if (restringeProduto(e)) {
        w << QStringLiteral("(Cnh.CodigoDoProduto=:CodigoDoProduto)");
        r.params << texto("CodigoDoProduto", e.produto.trimmed().left(5));
    }
    w << QStringLiteral(CV_DOCUMENTO_FATURAVEL("Cnh"));
    r.sql = QString::fromLatin1(ColunasDosConhecimentos).arg(bloqueio) + w.join(QStringLiteral(" and ")) +
            QLatin1String(AgrupamentoDosConhecimentos);
    return r;
}

InstrucaoDaSelecao consultaPorConhecimento(const QString &filial, const QString &conhecimento, const QString &serie,
                                           const QString &produto)
{
    InstrucaoDaSelecao r;
    // only a link that still holds the bill counts (a link written before links had a state too)
    r.sql = QStringLiteral(
        "Select C.FilialLancamento, C.Controle, C.Empresa EmpresaCTRC, C.Conhecimento, C.DataDeEmissao, C.FreteTotal, C.CnpjRemetente, "
        "C.CnpjDestinatario, C.FilialOrigem, C.Servico, C.CnpjResponsavelPeloFrete, CRC.Empresa, CRC.Fatura, CRC.SerieDaFatura, "
        "FB.Descricao, C.CodigoDoErroCte, C.DACTE from Conhecimento C left join ContaReceberConhecimento CRC on (C.FilialLancamento=CRC.FilialLancamento and "
        "C.Controle=CRC.Controle and COALESCE(CRC.Situacao,'FATURADO')='FATURADO') left join ConhecimentoAFaturar CAF on "
        "(C.FilialLancamento=CAF.FilialLancamento and C.Controle=CAF.Controle) left join FaturamentoBloqueio FB on "
        "(CAF.CodigoDeBloqueio=FB.CodigoDeBloqueio) where C.Conhecimento=:Conhecimento and C.FilialLancamento=:FilialLancamento");
    r.params << texto("Conhecimento", conhecimento.trimmed()) << texto("FilialLancamento", filial.trimmed());
    if (!todos(serie)) {
        r.sql += QStringLiteral(" and C.SerieDoConhecimento=:SerieDoConhecimento");
        r.params << texto("SerieDoConhecimento", serie.trimmed());
    }
    if (!todos(produto)) {
        r.sql += QStringLiteral(" and C.CodigoDoProduto=:CodigoDoProduto");
        r.params << texto("CodigoDoProduto", produto.trimmed().left(5));
    }
    r.sql += QStringLiteral(" Order By C.SerieDoConhecimento");
    return r;
}

VereditoDaConsulta confereConhecimento(const ConhecimentoConsultado &c, const QString &pagadorListado, const QString &nomeListado,
                                       bool blocoAceito)
{
    using R = ResultadoDaConsulta;
    if (!c.achado)
        return {R::Recusado, QStringLiteral("Conhecimento não Cadastrado...!")};
    if (!c.fatura.trimmed().isEmpty())
        return {R::Recusado, QStringLiteral("Conhecimento já esta Faturado na Fatura -> ") + c.empresa + u'-' + c.serieDaFatura + u'-' +
                                 c.fatura};
    if (const QString semCTe = geracao::recusaDoCTe(c.nome.trimmed().isEmpty() ? QStringLiteral("Conhecimento") : c.nome, c.statusDoCTe,
                                                    c.chaveDoCTe);
        !semCTe.isEmpty())
        return {R::Recusado, semCTe};
    const QString bloqueio = c.descricaoDoBloqueio.trimmed();
    if (bloqueio.isEmpty())
        return {R::Recusado, QStringLiteral("Conhecimento nunca foi Faturado porem não esta disponível para Faturamento!")};
    if (!blocoAceito && bloqueio != QLatin1String("LIBERADO PARA FATURAMENTO"))
        return {R::Perguntar, QStringLiteral("Conhecimento esta na Situação de ") + bloqueio + QStringLiteral(" Fatura assim mesmo?")};
    if (!pagadorListado.trimmed().isEmpty() && pagadorListado.trimmed() != c.pagador.trimmed())
        return {R::Recusado, QStringLiteral("O Responsável por este Frete não é o Cliente! ") + nomeListado};
    return {};
}

} // namespace cv::billing
