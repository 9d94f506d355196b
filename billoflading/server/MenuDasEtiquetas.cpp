// The menu rows of the label and text-report screens of bills: the screens read through the
// generic provider, so the server only offers their rows. Descriptions fit the menu's 50 characters.
#include "appserver/DbService.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/db/Database.h"
#include "registers/server/MenuDoModulo.h"

namespace {

void registraMenuDasEtiquetas(cv::appserver::Server &, cv::appserver::DbService *database)
{
    if (!database)
        return;
    auto c = database->database().acquire();
    cv::db::Transaction tx(*c);
    cv::registers::server::SemeiaMenuOperacional(*c, {
        {"1350", "0000", "Etiquetas e Relatórios do Conhecimento", "135", ""},
        {"1351", "1350", "Impressão de Etiquetas", "135.001", "Form_EtiquetasImpressao"},
        {"1352", "1350", "Impressão de Etiqueta para Carga", "135.002", "Form_EtiquetaParaCarga"},
        {"1353", "1350", "Conhecimentos Emitidos - Frete Informado", "135.003", "Form_RelatorioCnhEmitidosFreteInformado"},
        {"1354", "1350", "Relatório de Movimento da Filial", "135.004", "Form_RelatorioCtrcCancelado"},
        {"1355", "1350", "Conhecimentos para Filial - Cidade Destino", "135.005", "Form_RelatorioConhecimentosEmitidosFilialDestino"},
    });
    tx.commit();
}

} // namespace

CV_SERVER_MODULE(billoflading_etiquetas, registraMenuDasEtiquetas)
