/*
 * Deletes one bill of lading with its dependent rows as a single step inside a transaction the
 * caller already holds. excluiConhecimento opens a savepoint, locks and reads the bill, refuses
 * when it is absent or linked to a receivable, and only then walks the table list, clears the
 * pickups and writes the audit row. An exception on the way leaves through PontoDeRetorno, whose
 * destructor undoes the statements; reaching confirma is what keeps them.
 */
#include "invoices/server/ExclusaoDeConhecimento.h"

#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "platform/data/Provider.h"

namespace cv::invoices::server {

namespace {

using data::FieldType;
using data::Param;
using data::Params;

// Asks the catalogue instead of just trying the DELETE, because in PostgreSQL a failed statement
// aborts the transaction until a rollback. Both sides are lowered since unquoted names are folded
// there: CONHECIMENTO in the list matches conhecimento in the catalogue.
bool tabelaExisteNoBanco(db::Connection &c, const QString &tabela)
{
    const QString sql = c.backend() == db::Backend::SQLite
                            ? QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='table' AND lower(name)=lower(:T)")
                            : QStringLiteral("SELECT 1 FROM information_schema.tables WHERE table_schema=current_schema() "
                                             "AND lower(table_name)=lower(:T)");
    return !c.scalar(sql, {Param{QStringLiteral("T"), tabela}}).isNull();
}

// Rolls back to the savepoint unless released: the caller's transaction keeps its other work.
class PontoDeRetorno {
public:
    explicit PontoDeRetorno(db::Connection &c) : m_c(c) { m_c.exec(QStringLiteral("SAVEPOINT exclui_conhecimento")); }
    ~PontoDeRetorno()
    {
        if (m_aberto) {
            // A destructor that throws while another exception unwinds ends the process, so a
            // failure here is swallowed and the first error still reaches the caller.
            try {
                m_c.exec(QStringLiteral("ROLLBACK TO SAVEPOINT exclui_conhecimento"));
                // ROLLBACK TO undoes the work but keeps the savepoint itself, so it still has to
                // be released.
                m_c.exec(QStringLiteral("RELEASE SAVEPOINT exclui_conhecimento"));
            } catch (...) {
            }
        }
    }
    void confirma()
    {
        m_c.exec(QStringLiteral("RELEASE SAVEPOINT exclui_conhecimento"));
        // Cleared only after the RELEASE succeeds; if that throws, the destructor still attempts
        // the rollback.
        m_aberto = false;
    }

private:
    db::Connection &m_c;
    bool m_aberto = true;
};

} // namespace

const QStringList &tabelasDoConhecimento()
{
    // CONHECIMENTO stays at the end so that the rows naming the bill go before it. A table added
    // here needs FilialLancamento and Controle columns, or a branch of its own in
    // excluiConhecimento.
    static const QStringList tabelas{
        QStringLiteral("RelacaoDeEntregaConhecimento"), QStringLiteral("ViagemManifestoConhecimento"),
        QStringLiteral("ConhecimentoAEmbarcar"),        QStringLiteral("ConhecimentoAFaturar"),
        QStringLiteral("ConhecimentoColeta"),           QStringLiteral("ConhecimentoContaCorrente"),
        QStringLiteral("ConhecimentoCubagem"),          QStringLiteral("ConhecimentoFrete"),
        QStringLiteral("ConhecimentoGrupo"),            QStringLiteral("ConhecimentoHistorico"),
        QStringLiteral("ConhecimentoLocalDeEntrega"),   QStringLiteral("ConhecimentoLocalDeSaida"),
        QStringLiteral("ConhecimentoNotaFiscal"),       QStringLiteral("ConhecimentoObservacao"),
        QStringLiteral("ConhecimentoOcorrenciaHst"),    QStringLiteral("ConhecimentoOcorrencia"),
        QStringLiteral("ConhecimentoRedespacho"),       QStringLiteral("MercadoriaEmbarcada"),
        QStringLiteral("MercadoriaDesembarcada"),       QStringLiteral("ConhecimentoHistoricoNova"),
        QStringLiteral("CONHECIMENTO"),
    };
    return tabelas;
}

void excluiConhecimento(db::Connection &c, const ConhecimentoAExcluir &ctrc)
{
    const QString filial = ctrc.filialLancamento.trimmed();
    const QString controle = ctrc.controle.trimmed();
    const Params chave{Param{QStringLiteral("FilialLancamento"), filial}, Param{QStringLiteral("Controle"), controle}};
    PontoDeRetorno ponto(c);
    db::lockRow(c, QStringLiteral("CONHECIMENTO"), chave);
    // Read before the deletes because the audit row below needs these four values once the bill is
    // gone. An empty result is also how a missing bill is noticed.
    const data::DataPacket lido = c.query(
        QStringLiteral("SELECT SerieDoConhecimento, Conhecimento, DACTE, CodigoDoErroCte FROM CONHECIMENTO "
                       "WHERE FilialLancamento=:FilialLancamento AND Controle=:Controle"),
        chave);
    if (lido.rows.isEmpty())
        throw data::RemoteError(QStringLiteral("not-found"), QString::fromUtf8("Conhecimento de Transporte não Cadastrado..."));
    // One link is enough to refuse, whatever its Situacao says.
    if (!c.scalar(QStringLiteral("SELECT 1 FROM ContaReceberConhecimento WHERE FilialLancamento=:FilialLancamento "
                                 "AND Controle=:Controle"),
                  chave)
             .isNull())
        throw data::RemoteError(QStringLiteral("refused"), QString::fromUtf8("Conhecimento já Faturado não pode ser excluído"));

    for (const QString &tabela : tabelasDoConhecimento()) {
        // Must run while the ConhecimentoOcorrencia rows still exist, since the EXISTS finds the
        // bill through them; the list keeps that order.
        if (tabela == QLatin1String("ConhecimentoOcorrenciaHst")) {
            // the occurrences' own history hangs on the bill through its occurrences
            c.exec(QStringLiteral("DELETE FROM ConhecimentoOcorrenciaHst WHERE EXISTS (SELECT 1 FROM ConhecimentoOcorrencia O "
                                  "WHERE O.Filial=ConhecimentoOcorrenciaHst.Filial AND O.Lancamento=ConhecimentoOcorrenciaHst.Lancamento "
                                  "AND O.FilialLancamento=:FilialLancamento AND O.Controle=:Controle)"),
                   chave);
            continue;
        }
        if (!tabelaExisteNoBanco(c, tabela))
            continue;
        // A table name cannot be a bound parameter, so it is put into the text; it comes from the
        // fixed list, never from the caller.
        c.exec(QStringLiteral("DELETE FROM %1 WHERE FilialLancamento=:FilialLancamento AND Controle=:Controle").arg(tabela), chave);
    }
    c.exec(QStringLiteral("UPDATE Coleta SET FilialCte=NULL, ControleCte=NULL WHERE FilialCte=:FilialLancamento "
                          "AND ControleCte=:Controle"),
           chave);
    const data::Row &r = lido.rows.first();
    // r.value(0) to r.value(3) follow the column order of the SELECT above, so the two change
    // together.
    c.exec(QStringLiteral("INSERT INTO ConhecimentoExcluido (FilialLancamento, Controle, SerieDoConhecimento, Conhecimento, DACTE, "
                          "CodigoDoErroCte, Usuario, DataDaExclusao) VALUES (:FilialLancamento, :Controle, :Serie, :Numero, :Dacte, "
                          ":Status, :Usuario, :Agora)"),
           chave + Params{Param{QStringLiteral("Serie"), r.value(0)}, Param{QStringLiteral("Numero"), r.value(1)},
                          Param{QStringLiteral("Dacte"), r.value(2)}, Param{QStringLiteral("Status"), r.value(3)},
                          Param{QStringLiteral("Usuario"), ctrc.usuario.trimmed().left(15)},
                          Param{QStringLiteral("Agora"), ctrc.agora, FieldType::DateTime}});
    ponto.confirma();
}

} // namespace cv::invoices::server
