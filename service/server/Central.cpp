/*
 * Turns the service centre's search options into one SQL text with bound parameters for each of
 * four areas. montaPesquisaDaCentral settles the branch from the user's level and hands over to
 * the area's function, which starts a Montagem with a base select, appends the conditions whose
 * options are filled in and closes with the order clause. The result names the provider that is to
 * serve the rows; three of those are declared read-only at the end. What the user types travels as
 * parameters, while column names and clauses come from constants in the code.
 */
#include "service/server/Central.h"

#include "service/Consultas.h"
#include "service/server/Comum.h"

#include <QDateTime>

namespace cv::service::server {

namespace sql = consultas;
using data::FieldType;
using data::Param;
using namespace comum;

namespace {

// The document numbers are stored as zero-filled texts, so a typed number is compared at the
// stored width: as texts they then order as numbers do.
constexpr int kNumero = 8, kControle = 12;

// Builds a query by appending to its text. Each condition begins with "and", so the base must
// already hold a where clause, and ordem has to add the last text.
class Montagem {
public:
    Montagem(QString base, const QVariantMap &opcoes) : m_sql(std::move(base)), m_op(opcoes) {}

    // An option that is absent or blank reads as an empty text, which the rest of the class takes
    // as "not asked".
    QString op(const char *nome) const { return m_op.value(QLatin1String(nome)).toString().trimmed(); }

    // An empty value adds nothing, so a filter left blank widens the search instead of looking for
    // blank columns. The column goes into the text as it is and must be a constant of the code;
    // the value is bound under a fresh name.
    void igual(const char *coluna, const QString &valor)
    {
        if (valor.isEmpty())
            return;
        const QString p = proximo();
        m_sql += QStringLiteral(" and %1=:%2").arg(QLatin1String(coluna), p);
        m_params << Param{p, valor};
    }
    // Takes a finished condition without values, beginning with its own "and".
    void texto(const char *condicao) { m_sql += QLatin1Char(' ') + QLatin1String(condicao); }
    // "De"/"Ate" style bounds of one column
    void faixa(const char *coluna, const char *de, const char *ate, int largura)
    {
        // Each bound stands alone: one filled in gives an open range, both give an inclusive one.
        // With width 8, "De" 5 and "Ate" 20 are bound as 00000005 and 00000020; unpadded, the text
        // "5" would sort after "20".
        for (auto [nome, sinal] : {std::pair{de, ">="}, std::pair{ate, "<="}}) {
            const QString v = numero(nome, largura);
            if (v.isEmpty())
                continue;
            const QString p = proximo();
            m_sql += QStringLiteral(" and %1%2:%3").arg(QLatin1String(coluna), QLatin1String(sinal), p);
            m_params << Param{p, v};
        }
    }
    void numeroIgual(const char *coluna, const char *nome, int largura) { igual(coluna, numero(nome, largura)); }
    // The kinds with their column; an unknown kind is refused, none asked leaves the period out.
    void periodo(std::initializer_list<std::pair<const char *, const char *>> tipos)
    {
        const QString tipo = op("Periodo");
        if (tipo.isEmpty())
            return;
        // The kind is a caption that may carry accents, such as "Emissão", so the names are read
        // as UTF-8; read as Latin-1 they would not match.
        for (auto [nome, coluna] : tipos)
            if (tipo == QString::fromUtf8(nome)) {
                // Both %1 markers take the same column. The names P1 and P2 are fixed, so a query
                // can hold one period; they cannot meet the numbered V names. Both ends are
                // inclusive, so for a column that keeps the time of day Fim must carry the last
                // moment wanted.
                m_sql += QStringLiteral(" and %1>=:P1 and %1<=:P2").arg(QLatin1String(coluna));
                m_params << Param{s("P1"), m_op.value(QStringLiteral("Inicio")).toDateTime(), FieldType::DateTime}
                         << Param{s("P2"), m_op.value(QStringLiteral("Fim")).toDateTime(), FieldType::DateTime};
                return;
            }
        throw data::RemoteError(s("input"), s("Tipo de período desconhecido: %1").arg(tipo));
    }
    void ordem(const char *clausula) { m_sql += QLatin1Char(' ') + QLatin1String(clausula); }
    ConsultaMontada pronta(const char *provider) const { return {QLatin1String(provider), m_sql, m_params}; }

private:
    // The counter is raised first, so the names run V1, V2... in the order the conditions are
    // added and do not repeat within a query.
    QString proximo() { return QStringLiteral("V%1").arg(++m_n); }
    QString numero(const char *nome, int largura) const
    {
        // Empty stays empty: padded to zeros, a blank field would turn into a condition.
        const QString v = op(nome);
        if (v.isEmpty())
            return v;
        for (QChar c : v)
            if (!c.isDigit())
                throw data::RemoteError(s("input"), s("Digite apenas número para este campo!"));
        // Pads on the left: "123" at width 12 becomes 000000000123. A number as long as the width
        // or longer is kept as typed, not cut.
        return v.length() >= largura ? v : v.rightJustified(largura, QLatin1Char('0'));
    }

    QString m_sql;
    // Held by reference, so the caller's options must outlive the builder. They do here, as each
    // area function builds and finishes its query within one call.
    const QVariantMap &m_op;
    data::Params m_params;
    int m_n = 0;
};

// The parameter s hides the helper s() in this function, hence the literals.
[[noreturn]] void situacaoDesconhecida(const QString &s) { throw data::RemoteError(QStringLiteral("input"), QStringLiteral("Situação desconhecida: %1").arg(s)); }

ConsultaMontada coletas(const QVariantMap &op, const QString &filial)
{
    // The inner join leaves out pickups whose sender is not in CLIENTE. The recipient is joined
    // loosely, and its name falls back from Fantasia to RazaoSocial, then to the pickup's Cidade,
    // then to 'NAO INFORMADO'.
    Montagem m(s("Select Col.FilialLancamento, Col.Controle, Col.FilialOrigem, Col.Coleta, Col.Pedido, Col.PedidoDataHora, "
                 "Col.CnpjRemetente, Col.CnpjDestinatario, Coalesce(re.RelacaoDeEntrega, REPCnh.NumeroRE) As RelacaoDeEntrega, "
                 "Col.DataDaColeta, coalesce(Cli.Fantasia, Cli.RazaoSocial) as Cliente, Col.SituacaoDaColeta, Col.Volumes, Col.Peso, "
                 "Col.CnpjTransportadora, "
                 "Coalesce(Coalesce(Coalesce(Dest.Fantasia,Dest.RazaoSocial), Col.Cidade), 'NAO INFORMADO') As Destinatario "
                 "from COLETA Col inner join CLIENTE Cli on (Col.CnpjRemetente = Cli.Cnpj) "
                 "left outer join CLIENTE Dest on (Col.CnpjDestinatario = Dest.Cnpj) "
                 "left outer join RelacaoDeEntregaColeta re on (re.FilialLancamento = Col.FilialLancamento and re.Controle = Col.Controle) "
                 "left outer join REParceriaConhecimento REPCnh on (REPCnh.FilialLancamento = Col.FilialLancamento and "
                 "REPCnh.Controle = Col.Controle) Where Col.Controle > '0'"),
               op);
    m.igual("Col.FilialLancamento", filial);
    m.periodo({{"Para Coleta", "Col.PedidoDataHora"}, {"Da Coleta", "Col.DataDaColeta"}, {"Impressão", "Col.DataHoraImpressao"}});
    // Pendente and Alocado split the pickups still to be collected by whether
    // RelacaoDeEntregaColeta has them on a list. The captions are not stored values, so each is
    // translated into its own condition.
    const QString situacao = m.op("Situacao");
    if (situacao == QLatin1String("Pendente"))
        m.texto("and Col.SituacaoDaColeta <> 'CANCELADA' and Col.SituacaoDaColeta = 'AGUARDANDO COLETAR' and re.RelacaoDeEntrega is null");
    else if (situacao == QLatin1String("Alocado"))
        m.texto("and Col.SituacaoDaColeta <> 'CANCELADA' and Col.SituacaoDaColeta = 'AGUARDANDO COLETAR' and re.RelacaoDeEntrega is not null "
                "and Col.DataDaColeta is null");
    else if (situacao == QLatin1String("Coletado"))
        m.texto("and Col.SituacaoDaColeta <> 'CANCELADA' and Col.SituacaoDaColeta = 'COLETA EFETUADA'");
    else if (situacao == QLatin1String("Cancelado"))
        m.texto("and Col.SituacaoDaColeta = 'CANCELADA'");
    else if (!situacao.isEmpty() && situacao != QLatin1String("Todos"))
        situacaoDesconhecida(situacao);
    m.igual("Col.CnpjRemetente", m.op("Remetente"));
    m.igual("Col.CnpjDestinatario", m.op("Destinatario"));
    m.igual("Col.CnpjTransportadora", m.op("Transportadora"));
    m.faixa("Col.Coleta", "De", "Ate", kNumero);
    m.ordem("Order by Col.SituacaoDaColeta, Col.FilialLancamento, Col.Coleta");
    return m.pronta(sql::ProviderCentralColeta);
}

ConsultaMontada entregas(const QVariantMap &op, const QString &filial)
{
    // the list is the one the shipment row names with its own series (the old join compared the
    // list's series with the row's branch code and so found none)
    Montagem m(s("Select CAEmb.Situacao, CAEmb.FilialAtual, Cnh.FilialLancamento, Cnh.Controle, CAEmb.FilialOrigem, CAEmb.FilialDestino, "
                 "Cnh.SerieDoConhecimento, Cnh.Conhecimento, Cnh.DataDeEmissao, Cnh.PrevisaoDeEntrega, Cnh.DataDeEntrega, Cnh.Peso, "
                 "Cnh.Volumes, Cnh.ValorDaNota, Cnh.DataDeCadastro, Cnh.FreteTotal, Cnh.CnpjRemetente, Cnh.CnpjDestinatario, "
                 "Cnh.SituacaoDaImpressaoDoCTRC, Reme.RazaoSocial as Remetente, Dest.RazaoSocial as Destinatario, Dest.Cidade, "
                 "CLE.Cidade as CidadeEntrega, CLE.Uf UfEntrega, Dest.Uf, Re.RelacaoDeEntrega "
                 "from CONHECIMENTO Cnh "
                 "left join CONHECIMENTOLOCALDEENTREGA CLE on (CLE.FilialLancamento = Cnh.FilialLancamento and CLE.Controle = Cnh.Controle) "
                 "left join CONHECIMENTOAEMBARCAR CAEmb on (CAEmb.FilialLancamento = Cnh.FilialLancamento and CAEmb.Controle = Cnh.Controle) "
                 "left join CLIENTE Reme on (Reme.Cnpj = Cnh.CnpjRemetente) left join CLIENTE Dest on (Dest.Cnpj = Cnh.CnpjDestinatario) "
                 "left join RELACAODEENTREGA Re on (Re.Filial = CAEmb.Filial and Re.Serie = CAEmb.Serie and Re.RelacaoDeEntrega = CAEmb.Numero) "
                 "where Cnh.Controle > '0' and Cnh.SituacaoDaImpressaoDoCtrc <> 'AGUARDANDO IMPRESSAO'"),
               op);
    // CAEmb comes from a left join, so once a branch is given, documents without a shipment row
    // drop out: their FilialAtual is null and equals nothing. Without a branch they stay. The
    // driver and plate filters below act in the same way on Re.
    m.igual("CAEmb.FilialAtual", filial);
    m.periodo({{"Emissão", "Cnh.DataDeEmissao"}, {"Cadastro", "Cnh.DataDeCadastro"}, {"Previsão", "Cnh.PrevisaoDeEntrega"},
               {"Baixa", "Cnh.DataDeEntrega"}});
    const QString situacao = m.op("Situacao");
    // The order matters: positions 1 and 3 are used below as EM ENTREGA and AGUARDANDO ENTREGA.
    static const QStringList naLinha{s("EM VIAGEM"), s("EM ENTREGA"), s("AGUARDANDO EMBARQUE"), s("AGUARDANDO ENTREGA")};
    if (naLinha.contains(situacao)) {
        m.igual("CAEmb.Situacao", situacao);
        // out for delivery or waiting for it: not yet delivered
        if (situacao == naLinha[1] || situacao == naLinha[3])
            m.texto("and Cnh.DataDeEntrega is null");
    } else if (situacao == QLatin1String("BAIXADO")) {
        // BAIXADO and CANCELADO are not looked up in the shipment row but in the document itself,
        // by its delivery date and its print state.
        m.texto("and Cnh.DataDeEntrega is not null");
    } else if (situacao == QLatin1String("CANCELADO")) {
        m.texto("and Cnh.SituacaoDaImpressaoDoCtrc = 'CANCELADO'");
    } else if (!situacao.isEmpty() && situacao != QLatin1String("Todos")) {
        situacaoDesconhecida(situacao);
    }
    m.igual("Re.Motorista", m.op("Motorista"));
    // A plate of "-" counts as none chosen, the same as a blank one.
    const QString placa = m.op("Placa");
    if (placa != QLatin1String("-"))
        m.igual("Re.Placa", placa);
    m.igual("Cnh.CnpjRemetente", m.op("Remetente"));
    m.igual("Cnh.CnpjDestinatario", m.op("Destinatario"));
    m.faixa("Cnh.Conhecimento", "De", "Ate", kNumero);
    m.faixa("Re.RelacaoDeEntrega", "REDe", "REAte", kNumero);
    m.ordem("Order by CAEmb.FilialAtual, CAEmb.FilialDestino, Cnh.SerieDoConhecimento, Cnh.Conhecimento");
    return m.pronta(sql::ProviderCentralRE);
}

ConsultaMontada atendimentos(const QVariantMap &op, const QString &filial)
{
    // This base is a shared constant, so whoever edits it must leave it ending inside its where
    // clause for the conditions to be appended.
    Montagem m(QLatin1String(sql::ReclamacoesDaCentral), op);
    m.igual("CR.FilialLancamento", filial);
    m.periodo({{"Emissão", "CR.Data"}, {"Conclusão", "CR.DataDaConclusao"}});
    // The captions answer whether the attendance is solved: "Sim" becomes SOLUCIONADA and "Não"
    // AGUARDANDO SOLUCAO.
    const QString situacao = m.op("Situacao");
    if (situacao == QLatin1String("Sim"))
        m.igual("CR.Situacao", s("SOLUCIONADA"));
    else if (situacao == QString::fromUtf8("Não"))
        m.igual("CR.Situacao", s("AGUARDANDO SOLUCAO"));
    else if (situacao == QLatin1String("Cancelada"))
        m.igual("CR.Situacao", s("CANCELADA"));
    else if (!situacao.isEmpty() && situacao != QLatin1String("Todas"))
        situacaoDesconhecida(situacao);
    m.igual("CR.Cnpj", m.op("Cliente"));
    m.faixa("CR.Documento", "De", "Ate", kNumero);
    // Both options test the same column, so a search fills in one of them: two different numbers
    // would ask the column to equal both and find nothing.
    m.numeroIgual("CR.ControleCtrcOuColeta", "Coleta", kControle);
    m.numeroIgual("CR.ControleCtrcOuColeta", "Ctrc", kControle);
    m.ordem("Order by CR.FilialLancamento, CR.Data");
    // These rows belong to the complaints' own provider, which takes changes, unlike the read-only
    // ones declared below.
    return m.pronta(sql::ProviderReclamacao);
}

ConsultaMontada cotacoes(const QVariantMap &op, const QString &origem, const QString &destino)
{
    Montagem m(s("Select Cta.FilialLancamento, Cta.Controle, Cta.Data, Cta.Hora, Cta.PessoaCliente, Cta.Fone, Cli.RazaoSocial, "
                 "Cta.StatusCotacao, Cta.Situacao from Cotacao Cta left join Cliente Cli on (Cta.CnpjDoCliente = Cli.Cnpj) "
                 "where Cta.Controle > '0'"),
               op);
    m.igual("Cta.FilialOrigem", origem);
    m.igual("Cta.FilialDestino", destino);
    // A quotation is searched by its Controle, hence the 12-digit width here instead of 8.
    m.faixa("Cta.Controle", "De", "Ate", kControle);
    m.periodo({{"Emissão", "Cta.Data"}, {"Validade", "Cta.Validade"}});
    // One option covers two columns: ABERTA and BAIXADA are values of Situacao, the other three of
    // StatusCotacao.
    const QString situacao = m.op("Situacao");
    if (situacao == QLatin1String("ABERTA") || situacao == QLatin1String("BAIXADA"))
        m.igual("Cta.Situacao", situacao);
    else if (situacao == QLatin1String("AGUARDANDO LIBERACAO") || situacao == QLatin1String("LIBERADA") || situacao == QLatin1String("BLOQUEADA"))
        m.igual("Cta.StatusCotacao", situacao);
    else if (!situacao.isEmpty() && situacao != QLatin1String("Todos"))
        situacaoDesconhecida(situacao);
    m.igual("Cta.CnpjDoCliente", m.op("Cliente"));
    m.ordem("Order by Cta.Data, Cli.RazaoSocial");
    return m.pronta(sql::ProviderCentralCotacao);
}

db::ProviderDef somenteLeitura(const char *nome)
{
    // The name has to be the one pronta puts in the result, as that is what ties a built query to
    // its provider.
    db::ProviderDef def;
    def.name = QLatin1String(nome);
    def.readOnly = true;
    return def;
}

} // namespace

bool escolheFilialNaCentral(const QString &nivel)
{
    // Compared as text after trimming, so "03" is not level "3".
    const QString n = nivel.trimmed();
    return n == QLatin1String("3") || n == QLatin1String("8") || n == QLatin1String("9");
}

ConsultaMontada montaPesquisaDaCentral(const QString &area, const QVariantMap &opcoes, const QuemPesquisa &quem)
{
    const bool escolhe = escolheFilialNaCentral(quem.nivel);
    // A level that may choose gets the first two characters of the option, and a blank one adds no
    // branch condition, so the search covers all branches. For the other levels the option is not
    // read at all.
    const auto filial = [&](const char *nome) {
        return escolhe ? opcoes.value(QLatin1String(nome)).toString().trimmed().left(2) : quem.filial.trimmed();
    };
    if (area == QLatin1String(sql::AreaColeta))
        return coletas(opcoes, filial("Filial"));
    if (area == QLatin1String(sql::AreaEntrega))
        return entregas(opcoes, filial("Filial"));
    if (area == QLatin1String(sql::AreaAtendimento))
        return atendimentos(opcoes, filial("Filial"));
    if (area == QLatin1String(sql::AreaCotacao))
        return cotacoes(opcoes, filial("Filial"), filial("FilialDestino"));
    throw data::RemoteError(s("input"), s("Área desconhecida: %1").arg(area));
}

db::ProviderDef provedorCentralColeta() { return somenteLeitura(sql::ProviderCentralColeta); }
db::ProviderDef provedorCentralRE() { return somenteLeitura(sql::ProviderCentralRE); }
db::ProviderDef provedorCentralCotacao() { return somenteLeitura(sql::ProviderCentralCotacao); }

} // namespace cv::service::server
