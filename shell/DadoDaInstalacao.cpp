/*
 * Reads the installation's table of keys and values once and answers from memory afterwards.
 * dadoDaInstalacao fills the cache on first use, and esqueceDadosDaInstalacao empties it so that
 * the next call reads again.
 */
#include "shell/DadoDaInstalacao.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "shell/Conexao.h"

#include <QDebug>
#include <optional>

namespace cv::shell {

namespace {
std::optional<QHash<QString, QString>> &daSessao()
{
    static std::optional<QHash<QString, QString>> dados;
    return dados;
}
} // namespace

QHash<QString, QString> leDadosDaInstalacao(data::ProviderConnection &acesso)
{
    data::ClientDataSet ds;
    ds.setRemoteServer(&acesso);
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ds.setPacketRecords(-1);
    ds.setCommandText(QStringLiteral("Select Chave, Valor from DadoDaInstalacao"));
    ds.open();
    QHash<QString, QString> out;
    // Keys are stored trimmed and in upper case, and dadoDaInstalacao raises its argument to
    // match. If a key repeats, the later row wins.
    for (ds.first(); !ds.eof(); ds.next())
        out.insert(ds.field(0)->asString().trimmed().toUpper(), ds.field(1)->asString().trimmed());
    return out;
}

QString dadoDaInstalacao(const char *chave)
{
    auto &dados = daSessao();
    // Unset means not read yet, which differs from a table read and found empty. A failed read
    // leaves it unset, so the next call tries again.
    if (!dados) {
        try {
            dados = leDadosDaInstalacao(*dmConexao().ConnectionBroker_Acesso);
        } catch (const std::exception &e) {
            qWarning().noquote() << "DadoDaInstalacao:" << e.what();
            return {};
        }
    }
    return dados->value(QString::fromLatin1(chave).toUpper());
}

void esqueceDadosDaInstalacao() { daSessao().reset(); }

} // namespace cv::shell
