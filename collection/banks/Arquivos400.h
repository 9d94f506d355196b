#pragma once
// The CNAB 400 files that share the "01REMESSA01" header, one detail per title, the "9"
// trailer and the "02RETORNO01COBRANCA" return: one frame written and read through each
// bank's table (collection/banks/layouts/NNN-cnab400-*), with its code tables and the few
// rules a table cannot hold as a row of its own.
#include "collection/banks/Arquivos240.h"
#include "collection/engine/LinhasDoRetorno.h"
#include "collection/engine/Enumeracoes.h"
#include "collection/engine/Valores.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>

namespace cv::text { class ParsedRecord; }

namespace cv::collection {

class TbolCobranca;
class TbolTitulo;
class RegistroDeBanco;

using CodigosDeComando = std::map<TTipoOcorrencia, const char *>;
using CodigosDeEspecie = std::map<TEspecieDocumento, const char *>;

struct Remessa400 {
    const char *banco;
    const char *nome;               // UTF-8, as the bank test's message names it
    const CodigosDeComando *comandos;
    const char *comandoSemCodigo;   // nullptr: such a title is refused
    const CodigosDeEspecie *especies;
    const char *especieSemCodigo;
    // Values of the detail that only this bank computes (nullptr: none).
    void (*detalhe)(RegistroDeBanco &r, const TbolTitulo &t) = nullptr;
    // A second record of each title ("mensagem"), written after its detail (nullptr: none).
    void (*mensagem)(RegistroDeBanco &r, const TbolTitulo &t) = nullptr;
    // The refusal of a title without command code (nullptr: the message naming its numbers).
    const char *comandoRecusado = nullptr;
    // A bank of this layout alone refuses a collection of another with this message.
    const char *soEsteLayout = nullptr;
};

struct Retorno400 {
    const char *banco;
    const char *nome;
    // nullptr: the detail carries no occurrence and TipoOcorrencia keeps its default.
    TTipoOcorrencia (*ocorrencia)(qint64 codigo);
    // Texts of an occurrence and of a rejection reason (nullptr: empty texts).
    QString (*descricaoOcorrencia)(const QString &codigo) = nullptr;
    QString (*descricaoMotivo)(const QString &codigo) = nullptr;
    // Fields of the detail that only this bank reads (nullptr: none).
    void (*detalhe)(const text::ParsedRecord &d, TbolTitulo &t) = nullptr;
    // Said after the file's name when the header is not a collection return.
    const char *naoECobranca = " não é um arquivo de retorno de cobrança com layout CNAB400";
    // The file's date and number when the bank's header has its own rule (nullptr: both
    // fields as the table reads them).
    void (*cabecalho)(const text::ParsedRecord &h, TbolCobranca &c) = nullptr;
    // Fewer lines than this are an empty return.
    int linhasMinimas = 1;
};

bool gerarRemessaCNAB400(const Remessa400 &banco, TbolCobranca &cobranca, QStringList &linhas);
bool lerRetornoCNAB400(const Retorno400 &banco, TbolCobranca &cobranca, const LinhasDoRetorno &linhas);

// Publishes a driver's GerarRemessa and LerRetorno over both layouts; a null half has no file
// of that layout. soCnab400: another layout writes nothing and answers false.
void arquivosCNAB(RegraDeBanco &regra, const Remessa240 *remessa240, const Retorno240 *retorno240,
                  const Remessa400 *remessa400, const Retorno400 *retorno400, bool soCnab400 = false);

// A bank that writes CNAB 400 whatever the collection's layout and reads only 400-character
// returns: GerarRemessa and LerRetorno go straight to the CNAB 400 frame.
void arquivosSoCNAB400(RegraDeBanco &regra, const Remessa400 *remessa, const Retorno400 *retorno);

// The kind of document at 174-175 of a return detail (fields Especie and CodigoEspecie):
// blank edOutros, else the number's kind in `especies`, edOutros when it is not listed.
TEspecieDocumento especieLida(const text::ParsedRecord &d, const std::map<qint64, TEspecieDocumento> &especies);

// The texts of a bank's CNAB 400 return codes: none for another layout or for an empty or
// "00" code; else the code's text in `lista` (empty when it has none).
bool semTextoNoLayout400(const QString &codigo, TLayoutArquivo layout);
QString textoDoCodigo400(const std::map<qint64, const char *> &lista, const QString &codigo, TLayoutArquivo layout);

// The credit date of a return detail (fields Credito and FimDoCredito): read only when its
// last two characters are not blank; zeros or blanks are a title not yet credited, no date.
Data creditoLido(const text::ParsedRecord &d);

// The payee or payer kind as the tables' code lists name it, and as a CNAB 400 detail reads it
// ("01", "02", anything else tiOutro).
const char *nomeDoTipoDeInscricao(TTipoInscricao t);
TTipoInscricao tipoDeInscricaoLido(const QString &codigo);

// The CNAB 400 occurrence table that banks 008, 104, 745 and 394 share.
TTipoOcorrencia ocorrenciaCNAB400(qint64 codigo);

}  // namespace cv::collection
