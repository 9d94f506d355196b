// The bills written from shippers' files are zoned here, where the sectors are: the EDI server
// part lies below and only says when.
#include "appserver/Modules.h"
#include "edi/server/ConhecimentoRecebido.h"
#include "loads/server/Setorizar.h"

namespace {

void registraZoneamentoDoEdi(cv::appserver::Server &, cv::appserver::DbService *)
{
    cv::edi::server::defineZoneamentoDoConhecimento([](cv::db::Connection &c, const QString &filial, const QString &controle,
                                                      const QString &cidade, const QString &cnpj, const QString &cep) {
        const QString chave = cv::loads::server::setorizar(c, {filial, cidade, cnpj, cep, QString()}).left(10);
        if (!chave.isEmpty())
            cv::loads::server::gravaSetorDoConhecimento(c, filial, controle, chave);
        return chave;
    });
}

}  // namespace

CV_SERVER_MODULE(loads_edi, registraZoneamentoDoEdi)
