#pragma once
// The return processing of a CT-e batch without widgets: SEFAZ's answer read with the XML layer
// (one result per protCTe/infProt, whatever attributes it carries; the batch's own status when
// there is none), written into the batch list, copied back into the bills grid, and the
// authorised XML copied to the branch's endorsement folder.
//
// Unlike the plain-text tag reading the screen once had, each protocol is read from its own
// element: an infProt with an Id no longer makes every CT-e take the batch's code, and a code
// is stored as SEFAZ gave it (no "104" turned into "100").

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace cv::data { class ClientDataSet; }

namespace cv::cte {

struct ProtocoloDoCTe {
    QString chave, cStat, xMotivo, nProt;
};

struct RespostaDoLote {
    QList<ProtocoloDoCTe> protocolos;
    QString cStat, xMotivo;   // the answer's own (retConsReciCTe, retEnviCte, ...)
};

// Reads the answer (alone or inside its SOAP envelope) in the CT-e namespace. Throws
// xml::XmlError for a text that is not XML.
RespostaDoLote leRespostaDoLote(const QString &xml);

// The text of the CT-e file of a key (key + "-cte.xml"); throws when it cannot be read.
using LeitorDoCTe = std::function<QString(const QString &chave)>;

struct ResultadoDoRetorno {
    bool porProtocolo = false;   // false: the batch-status branch
    QStringList avisos;          // protocols whose key is in no row of the list
};

// Writes the answer into the batch list (CodigoDoErroCte, DescricaoDoErro, NumeroDoProtocolo,
// XML_CTe, XMLFisco):
// - per protocol, the list row of its key (compared without case) gets the protocol's code,
//   text and number; only an authorised one ("100") also gets its CT-e file in both XML
//   columns. A protocol of a key in no row is skipped and named in `avisos`. A file that cannot
//   be read ends the processing with that error: the rows written so far stay in the list.
// - with no protocol, every row not at "100" gets the batch's code and text.
ResultadoDoRetorno aplicaRespostaAoLote(const RespostaDoLote &resposta, data::ClientDataSet &lista, const LeitorDoCTe &lerCTe);

// The batch list's rows back into the bills grid, found by FilialLancamento and Controle
// (trimmed): eight columns after protocols, four after a batch status. A list row whose bill
// row is no longer in the grid is skipped. A grid row without key or batch number takes the
// list's (a bill the build numbered in this batch). The grid's current row is kept.
void copiaParaAGrade(data::ClientDataSet &lista, data::ClientDataSet &ctes, bool porProtocolo);

// The endorsement copy of the authorised CT-e of a batch (key, XML): one file per CT-e in the
// folder, named key + "-cte.xml", holding the XML and a line break, overwritten. An empty
// folder setting does nothing; a folder missing on this workstation gives the message and no
// file.
struct Averbacao {
    std::optional<QString> mensagem;
    int arquivos = 0;
};
Averbacao averbaLote(const QString &pasta, const QList<QPair<QString, QString>> &autorizados);

// Bills rows into the batch list as the query actions put them there, without any status:
// FilialLancamento, Controle, Conhecimento, DACTE, NumeroDoLote, ReEnvia, the parties' names and
// the layout version. Every row the dataset shows, or only its current one.
void copiaParaALista(data::ClientDataSet &ctes, data::ClientDataSet &lista, const QString &versaoManualCTe, bool soALinhaAtual);

// The service status code of a status answer: the three characters after "<cStat>" on its last
// line that begins so; empty when none.
QString codigoDoStatusDoServico(const QString &retornoFormatado);

} // namespace cv::cte
