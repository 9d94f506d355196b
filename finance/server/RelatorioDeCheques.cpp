/*
 * Builds the cheque report's packet in one read-only pass. The filter is turned into SQL text and
 * a parallel list of named parameters, then each cheque found becomes a row carrying two nested
 * packets, its history lines and its payable links. When the filter asks for it, numbers that lie
 * in the account's cheque books but have no cheque are appended, and the rows are sorted again.
 * Columns are read by position throughout, so the select lists, the declared fields and the rows
 * built must keep the same order.
 */
#include "finance/server/RelatorioDeCheques.h"

#include "finance/cheques/RegrasDosCheques.h"
#include "finance/server/Parametros.h"

#include <QSet>

namespace cv::finance::server {

using data::FieldType;
using namespace parametros;

namespace {

QString limpoDoRelatorio(const QVariant &v) { return v.isNull() ? QString() : v.toString().trimmed(); }

data::FieldDef campoDoRelatorio(const char *nome, FieldType tipo, int tamanho = 0)
{
    data::FieldDef d;
    d.name = QLatin1String(nome);
    d.type = tipo;
    d.size = tamanho;
    return d;
}

// The left join keeps a cheque whose account row does not exist; its bank columns then come back
// null and print as empty text. The statement ends inside its Where with the number range set, so
// each later filter can simply append " and ...".
const QString kRelatorio = QStringLiteral(
    "Select Ch.IDCheque, Ch.Cheque, Ch.DataDeLancamento, Ch.DataDeCompensacao, Ch.Portador, Ch.Valor, Ch.Situacao, Ch.Vencimento, "
    "Ch.ContaBancaria, CB.Banco, CB.DigitoDoBanco, CB.Descricao, CB.Agencia, CB.DigitoDaAgencia, CB.ContaCorrente, "
    "CB.DigitoDaContaCorrente From Cheque Ch Left Join ContaBancaria CB On (CB.CodigoDaConta = Ch.ContaBancaria) Where "
    "Ch.Cheque >= :ChequeInicial and Ch.Cheque <= :ChequeFinal ");
const QString kObservacoes = QStringLiteral(
    "Select IdCheque, Linha, Observacao, Tipo, Usuario From ChequeObservacao Where IdCheque = :IdCheque Order By Linha");
const QString kVinculos = QStringLiteral(
    "Select IDCheque, FilialLancamento, Controle, Ordem, Sequencia, Documento, RazaoSocial, ValorPago From ChequeConta Where IDCheque = "
    ":IDCheque Order By IDChequeConta");
const QString kConta = QStringLiteral(
    "Select Banco, DigitoDoBanco, Descricao, Agencia, DigitoDaAgencia, ContaCorrente, DigitoDaContaCorrente From ContaBancaria Where "
    "CodigoDaConta = :Conta");

// Appends one date range to the statement and its two parameters to the list, the parameter names
// derived from `nome`: "BomPara" gives :BomParaDe and :BomParaAte.
void periodo(QString &sql, Params &par, const char *coluna, const char *nome, const QDate &de, const QDate &ate)
{
    // A period with only one valid date is dropped whole, not treated as open-ended.
    if (!de.isValid() || !ate.isValid())
        return;
    // The upper bound is the last millisecond of the final day, so for 01/03 to 05/03 a cheque
    // stored on 05/03 at 14:30 is still included.
    sql += QStringLiteral(" and Ch.%1 >= :%2De and Ch.%1 <= :%2Ate ").arg(QLatin1String(coluna), QLatin1String(nome));
    par << pp((QByteArray(nome) + "De").constData(), QDateTime(de, QTime(0, 0)), FieldType::DateTime)
        << pp((QByteArray(nome) + "Ate").constData(), QDateTime(ate, QTime(23, 59, 59, 999)), FieldType::DateTime);
}

// The account's three printable texts from its row (Banco..DigitoDaContaCorrente from `i`).
QStringList textosDaConta(const data::Row &r, int i)
{
    // The cuts at 71, 24 and 24 characters match the sizes declared for Banco, Agencia and
    // ContaCorrente in the report's fields.
    return {cheques::textoDoBanco(limpoDoRelatorio(r.value(i)), limpoDoRelatorio(r.value(i + 1)), limpoDoRelatorio(r.value(i + 2))).left(71),
            cheques::textoComDigito(limpoDoRelatorio(r.value(i + 3)), limpoDoRelatorio(r.value(i + 4))).left(24),
            cheques::textoComDigito(limpoDoRelatorio(r.value(i + 5)), limpoDoRelatorio(r.value(i + 6))).left(24)};
}

} // namespace

data::DataPacket consultaCheques(db::Connection &c, const FiltroDoRelatorioDeCheques &f)
{
    QString sql = kRelatorio;
    Params par{pp("ChequeInicial", f.chequeInicial, FieldType::Integer), pp("ChequeFinal", f.chequeFinal, FieldType::Integer)};
    if (!f.filial.trimmed().isEmpty()) {
        sql += QStringLiteral(" and Ch.Filial = :Filial ");
        par << pp("Filial", f.filial.trimmed());
    }
    // The flag decides, not the text: with it set and `conta` blank, the statement still compares
    // the account with an empty code.
    if (f.filtraConta) {
        sql += QStringLiteral(" and Ch.ContaBancaria = :Conta ");
        par << pp("Conta", f.conta.trimmed());
    }
    if (f.soNaoCompensados)
        sql += QStringLiteral(" and Ch.DataDeCompensacao is null ");
    periodo(sql, par, "DataDeLancamento", "Lancamento", f.lancamentoDe, f.lancamentoAte);
    // A null compensation date satisfies neither bound, so this period combined with
    // `soNaoCompensados` selects no stored cheque.
    periodo(sql, par, "DataDeCompensacao", "Compensacao", f.compensacaoDe, f.compensacaoAte);
    periodo(sql, par, "Vencimento", "BomPara", f.bomParaDe, f.bomParaAte);
    if (!f.situacao.trimmed().isEmpty()) {
        sql += QStringLiteral(" and Ch.Situacao = :Situacao ");
        par << pp("Situacao", f.situacao.trimmed());
    }
    sql += QStringLiteral(" Order By CB.Banco, CB.Agencia, CB.ContaCorrente, Ch.Cheque");

    // `obs` and `vinculos` are templates holding fields and no rows. They are copied for each
    // cheque, and their field order must follow the select lists of kObservacoes and kVinculos
    // because the rows are assigned unchanged.
    data::DataPacket obs;
    obs.fields = {campoDoRelatorio("IdCheque", FieldType::Integer), campoDoRelatorio("Linha", FieldType::String, 3),
                  campoDoRelatorio("Observacao", FieldType::String, 150), campoDoRelatorio("Tipo", FieldType::String, 10),
                  campoDoRelatorio("Usuario", FieldType::String, 25)};
    data::DataPacket vinculos;
    vinculos.fields = {campoDoRelatorio("IDCheque", FieldType::Integer), campoDoRelatorio("FilialLancamento", FieldType::String, 2),
                       campoDoRelatorio("Controle", FieldType::String, 12), campoDoRelatorio("Ordem", FieldType::String, 7),
                       campoDoRelatorio("Sequencia", FieldType::String, 3), campoDoRelatorio("Documento", FieldType::String, 12),
                       campoDoRelatorio("RazaoSocial", FieldType::String, 60), campoDoRelatorio("ValorPago", FieldType::Float)};
    data::DataPacket p;
    p.fields = {campoDoRelatorio("Banco", FieldType::String, 71), campoDoRelatorio("Agencia", FieldType::String, 24),
                campoDoRelatorio("ContaCorrente", FieldType::String, 24), campoDoRelatorio("IdCheque", FieldType::Integer),
                campoDoRelatorio("Cheque", FieldType::Integer), campoDoRelatorio("DataDeLancamento", FieldType::DateTime),
                campoDoRelatorio("DataDeCompensacao", FieldType::DateTime), campoDoRelatorio("Portador", FieldType::String, 60),
                campoDoRelatorio("Valor", FieldType::Float), campoDoRelatorio("Situacao", FieldType::String, 50),
                campoDoRelatorio("Vencimento", FieldType::DateTime), campoDoRelatorio("SQLDataSet_ConsultaChequesObs", FieldType::Nested),
                campoDoRelatorio("SQLDataSet_ConsultaChequesConta", FieldType::Nested)};
    // 11 and 12 are the positions of the two nested fields in the list above; a column added
    // before them shifts both indexes, and the rows built below must shift too.
    p.fields[11].nestedFields = std::make_shared<QList<data::FieldDef>>(obs.fields);
    p.fields[12].nestedFields = std::make_shared<QList<data::FieldDef>>(vinculos.fields);

    QSet<qint64> cadastrados;
    for (const data::Row &r : c.query(sql, par).rows) {
        const qint64 id = r.value(0).toLongLong();
        cadastrados.insert(r.value(1).toLongLong());
        data::DataPacket o = obs, v = vinculos;
        // Two more queries run for each cheque, keyed by its id and not its number, since the same
        // number can exist on different accounts.
        o.rows = c.query(kObservacoes, {pp("IdCheque", id, FieldType::Integer)}).rows;
        v.rows = c.query(kVinculos, {pp("IDCheque", id, FieldType::Integer)}).rows;
        // 9 is the position of CB.Banco in kRelatorio, counting from IDCheque at 0; the seven
        // account columns follow it.
        const QStringList conta = textosDaConta(r, 9);
        p.rows << data::Row{conta[0], conta[1], conta[2], id, r.value(1), r.value(2), r.value(3), r.value(4), r.value(5), r.value(6), r.value(7),
                            QVariant::fromValue(o), QVariant::fromValue(v)};
    }
    // Both flags are needed, because the cheque books are looked up by account.
    if (f.naoCadastrados && f.filtraConta) {
        const data::DataPacket contaLida = c.query(kConta, {pp("Conta", f.conta.trimmed())});
        // An account code with no row still lists its missing numbers, under three empty texts.
        const QStringList conta = contaLida.rows.isEmpty() ? QStringList{QString(), QString(), QString()} : textosDaConta(contaLida.rows.first(), 0);
        QString livros = QStringLiteral("Select ChequeInicial, ChequeFinal From ChequeTaloes Where ContaBancaria = :Conta");
        Params lp{pp("Conta", f.conta.trimmed())};
        if (!f.filial.trimmed().isEmpty()) {
            livros += QStringLiteral(" and FilialDestino = :Filial");
            lp << pp("Filial", f.filial.trimmed());
        }
        // every number already on the account counts as registered, whatever the other filters chose
        const data::DataPacket naConta = c.query(QStringLiteral("Select Cheque From Cheque Where ContaBancaria = :Conta and Cheque >= :De and Cheque <= :Ate"),
                                                 {pp("Conta", f.conta.trimmed()), pp("De", f.chequeInicial, FieldType::Integer),
                                                  pp("Ate", f.chequeFinal, FieldType::Integer)});
        for (const data::Row &r : naConta.rows)
            cadastrados.insert(r.value(0).toLongLong());
        // Numbers already listed, so that overlapping books yield a missing number once.
        QSet<qint64> listados;
        for (const data::Row &l : c.query(livros + QStringLiteral(" Order By ChequeInicial"), lp).rows)
            for (qint64 n = qMax(l.value(0).toLongLong(), f.chequeInicial); n <= qMin(l.value(1).toLongLong(), f.chequeFinal); ++n)
                if (!cadastrados.contains(n) && !listados.contains(n)) {
                    listados.insert(n);
                    // The id is a typed null, as no cheque is stored; the history and link packets
                    // are the empty templates, which keep their fields.
                    p.rows << data::Row{conta[0], conta[1], conta[2], QVariant(QMetaType(QMetaType::LongLong)), n, QVariant(), QVariant(), QString(),
                                        QVariant(), QString::fromUtf8("NÃO CADASTRADO"), QVariant(), QVariant::fromValue(obs), QVariant::fromValue(vinculos)};
                }
        // The missing numbers were appended after the stored cheques, so the sort interleaves
        // them: stored 101 and 103 with 102 missing come out as 101, 102, 103. The first three
        // columns are the printed account texts, compared before the number at position 4; equal
        // rows keep their earlier order.
        std::stable_sort(p.rows.begin(), p.rows.end(), [](const data::Row &a, const data::Row &b) {
            for (int i = 0; i < 3; ++i)
                if (a.value(i).toString() != b.value(i).toString())
                    return a.value(i).toString() < b.value(i).toString();
            return a.value(4).toLongLong() < b.value(4).toLongLong();
        });
    }
    return p;
}

} // namespace cv::finance::server
