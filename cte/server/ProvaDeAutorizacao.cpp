#include "cte/server/ProvaDeAutorizacao.h"

#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "invoices/server/HistoricoDoConhecimento.h"
#include "platform/data/Provider.h"
#include "fiscaldocs/cte_mdfe/ProvaFiscal.h"

namespace cv::cte::server {

ProvaDoCTe provaDeAutorizacao(const QString &xml, const QString &chave, const QString &cnpjDaFilial)
{
    const fiscal::ProvaDeAutorizacao p = fiscal::provaDeAutorizacao(xml, chave, cnpjDaFilial, fiscal::modeloDoCTe());
    return ProvaDoCTe{p.valida, p.motivo, p.protocolo};
}

namespace {

// The bill of the session's branch, locked, and the proof of its CT-e in `xml`; throws the
// refusal naming the bill.
ProvaDoCTe provaDoConhecimento(db::Connection &c, const data::Params &chave, const QString &filialLancamento,
                               const QString &controle, const QString &xml, const QString &filialDaSessao)
{
    db::lockRow(c, QStringLiteral("CONHECIMENTO"), chave);
    const data::DataPacket lido = c.query(
        QStringLiteral("Select C.DACTE, F.Cnpj from CONHECIMENTO C left join FILIAL F on (F.Filial=C.FilialLancamento) "
                       "where C.FilialLancamento=:FilialLancamento and C.Controle=:Controle"),
        chave);
    if (lido.rows.isEmpty() || filialLancamento.trimmed() != filialDaSessao.trimmed())
        throw data::RemoteError(QStringLiteral("not-found"),
                                QString::fromUtf8("Conhecimento %1-%2 não cadastrado nesta filial.")
                                    .arg(filialLancamento.trimmed(), controle.trimmed()));
    const ProvaDoCTe prova =
        provaDeAutorizacao(xml, lido.rows.first().value(0).toString(), lido.rows.first().value(1).toString());
    if (!prova.valida)
        throw data::RemoteError(QStringLiteral("refused"),
                                QString::fromUtf8("O XML do Conhecimento %1-%2 não prova a autorização do CT-e: %3")
                                    .arg(filialLancamento.trimmed(), controle.trimmed(), prova.motivo));
    return prova;
}

data::Params chaveDaProva(const QString &filialLancamento, const QString &controle)
{
    return {data::Param{QStringLiteral("FilialLancamento"), filialLancamento.trimmed()},
            data::Param{QStringLiteral("Controle"), controle.trimmed()}};
}

} // namespace

void gravaXmlDoCTe(db::Connection &c, const QString &filialLancamento, const QString &controle, const QString &xml,
                   const QString &filialDaSessao)
{
    const data::Params chave = chaveDaProva(filialLancamento, controle);
    provaDoConhecimento(c, chave, filialLancamento, controle, xml, filialDaSessao);
    c.exec(QStringLiteral("Update CONHECIMENTO set XML_CTe=:Xml where FilialLancamento=:FilialLancamento and Controle=:Controle"),
           chave + data::Params{data::Param{QStringLiteral("Xml"), xml, data::FieldType::Memo}});
}

void gravaCTeAutorizado(db::Connection &c, const QString &filialLancamento, const QString &controle, const QString &xml,
                        const QString &descricao, const QString &filialDaSessao, const QString &usuario, const QDateTime &agora)
{
    const data::Params chave = chaveDaProva(filialLancamento, controle);
    const ProvaDoCTe prova = provaDoConhecimento(c, chave, filialLancamento, controle, xml, filialDaSessao);
    const QString texto = descricao.trimmed().isEmpty() ? QString::fromUtf8("Autorizado o uso do CT-e") : descricao.trimmed();
    c.exec(QStringLiteral("Update CONHECIMENTO set CodigoDoErroCte='100', DescricaoDoErroCte=:Texto, NumeroDoProtocolo=:Protocolo, "
                          "XML_CTe=:Xml, XMLFisco=:Xml where FilialLancamento=:FilialLancamento and Controle=:Controle"),
           chave + data::Params{data::Param{QStringLiteral("Texto"), texto.left(250)},
                                data::Param{QStringLiteral("Protocolo"), prova.protocolo.left(50)},
                                data::Param{QStringLiteral("Xml"), xml, data::FieldType::Memo}});
    invoices::server::RegistraHistoricoDoConhecimento(c, filialLancamento, controle, filialDaSessao, usuario,
                                                      QStringLiteral("CT-e Autorizado - Protocolo ") + prova.protocolo, agora);
}

} // namespace cv::cte::server
