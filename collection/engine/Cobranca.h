#pragma once
// A collection: the titles of one remittance or of one return file, and the engine's file
// operations around the bank drivers.
#include "collection/engine/Enumeracoes.h"
#include "collection/engine/Titulo.h"
#include "collection/engine/Valores.h"

#include <QString>
#include <QStringList>

namespace cv::shell { struct TConfig; }

namespace cv::collection {

// What the caller hands the drivers for one call: the session record whose installation
// rules a driver follows. None: no firm's rules.
struct ContextoDaCobranca {
    const shell::TConfig *Sessao = nullptr;
};

class TbolCobranca {
public:
    QString NomeArquivo;   // the remittance to write or the return to read
    qint32 NumeroArquivo = 0;
    Data DataArquivo;      // with its time of day ("hhmmss" of the files)
    TLayoutArquivo LayoutArquivo = TLayoutArquivo::laCNAB400;
    TTipoMovimento TipoMovimento = TTipoMovimento::tmRetorno;
    TbolTituloList Titulos;
    ContextoDaCobranca Contexto;

    // The session record of Contexto, or an empty one.
    const shell::TConfig &Sessao() const;

    // Writes NomeArquivo through the driver of the first title's bank, Windows-1252 with CR LF
    // after every line. The file is replaced only when the whole remittance was written: a
    // refusal, a driver answering false or a failed write leave an existing file as it was.
    bool GerarRemessa();
    // Reads NomeArquivo into Titulos through the driver its first line names; false only for
    // a file of fewer than three lines.
    bool LerRetorno();
    // The listing of the collection and its titles, one entry per line.
    QStringList GerarRelatorio() const;
};

// The file step of GerarRemessa: every line of the layout's width (else the engine's message),
// Windows-1252 with CR LF, replacing NomeArquivo only once all of it was written.
void gravaLinhasDaRemessa(const QString &NomeArquivo, const QStringList &linhas, TLayoutArquivo layout);

// Refuses, naming the title, a collection with a negative amount: no bank file has a field
// that can hold one. GerarRemessa asks it before any driver writes.
void recusaValoresNegativos(const TbolCobranca &cobranca);

// The listing's text of an occurrence kind.
QString textoDaOcorrencia(TTipoOcorrencia tipo);

}  // namespace cv::collection
