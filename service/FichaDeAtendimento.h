#pragma once
// The attendance sheet of one complaint or information request ("Relatório de Atendimento ao
// Cliente"): drawn with TImpressao (column step 1 mm, line step 4 mm), the complaint's and the
// solution's lines continuing on a new page past line 70. The complaint register's "Impressão"
// and the service centre's "Imprimir" fill the value from the complaint's row.

#include "platform/print/PageModel.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace cv::service {

struct FichaDeAtendimento {
    QString empresa;                 // TConfig.RazaoSocial
    QDateTime impressoEm;            // DataHoraDoServidor
    QString situacao, controle;
    QString razaoSocial, contato, telefone, assComercial, assComercialUnidade, responsavelGeral;
    QDateTime dataHora;
    QString tipo;                    // "COLETA", "CTRC" or "OUTROS"
    bool informacao = false;         // "INFORMACAO" rather than "RECLAMACAO"
    QString filialDocumento, documento;
    QDateTime pedidoDataHora, dataDaColeta;   // a pickup's order and collection
    QString situacaoDaColeta;
    QDateTime dataDeEmissao, previsaoDeEntrega, dataDeEntrega;   // a bill's
    QString descricaoDoTipo;
    QStringList reclamacao, solucao;
    QString procede;
    QDateTime dataDaConclusao, dataHoraDaConclusao;
    QString responsavelConclusao;
};

// The heading by kind and the document's state line, as the sheet prints them.
QString tituloDaFicha(const FichaDeAtendimento &f);
QString situacaoDoDocumento(const FichaDeAtendimento &f);

cv::print::PageDocument fichaDeAtendimento(const FichaDeAtendimento &f);

} // namespace cv::service
