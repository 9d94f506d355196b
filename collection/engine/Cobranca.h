#pragma once
// A collection: the titles of one remittance or of one return file.
#include "collection/engine/Enumeracoes.h"
#include "collection/engine/Titulo.h"
#include "collection/engine/Valores.h"

#include <QString>

namespace cv::collection {

class TbolCobranca {
public:
    QString NomeArquivo;   // the remittance to write or the return to read
    qint32 NumeroArquivo = 0;
    Data DataArquivo;      // with its time of day ("hhmmss" of the files)
    TLayoutArquivo LayoutArquivo = TLayoutArquivo::laCNAB400;
    TTipoMovimento TipoMovimento = TTipoMovimento::tmRetorno;
    TbolTituloList Titulos;
};

}  // namespace cv::collection
