#pragma once
// The parties of a received NOTFIS file checked against the client register, their cities
// corrected, and one bill per recipient made from the file's own freight. The bill's values come
// from a plain function over the recipient's records, so its rules are testable without a
// database; the methods (identity Edi, right of Form_Edi) read the records and write through the
// bill builder (ConhecimentoRecebido.h):
//   ValidarRegistrosNotfis(Chave, var Encontrados, var Cadastrados) -> records left to correct;
//   CorrigeRegistroNotfis(Registro, Chave, Sequencias "a;b;...", Cidade, Uf) -> true;
//   GerarConhecimentoNotfis(Chave, Sequencia000, Sequencia310, Sequencia311, Sequencia312,
//       UfDeColeta, CidadeDeColeta, GerarParaRedespacho, var JaGerado) -> the bill's number.
#include "edi/server/ConhecimentoRecebido.h"

#include <QHash>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace cv::db { class Connection; }

namespace cv::edi::server {

using RegistroNotfis = QHash<QString, QVariant>;   // a record's columns by name

struct NotaDoNotfis {
    RegistroNotfis r313;
    std::optional<RegistroNotfis> r316, r317;   // the invoice's first redispatch and payer records
};

struct DestinatarioDoNotfis {
    RegistroNotfis r311, r312;
    QList<NotaDoNotfis> notas;   // in the file's order
};

struct ColetaDoNotfis {
    QString uf, cidade, codigoDaCidade;
};

// What the bill takes from the session's branch and the installation.
struct FilialDoNotfis {
    QString filial, empresa, usuario, uf;
    QString serieCtrc;            // the branch's "CTRC" series, or empty
    QString notaFiscalServico;    // "SIM": services inside the collection city are NFST
    QString nomeFantasia;
    QStringList raizes;           // the rule "RAIZ DA GERACAO DE CONHECIMENTOS"
    QDate hoje;                   // the server's date
};

// The register look-ups the rules need; a missing row gives empty text or 0.
struct ConsultasDoNotfis {
    std::function<QString(const QString &uf, const QString &cidade)> codigoDaCidade;
    std::function<double(const QString &ufOrigem, const QString &ufDestino)> aliquotaIcms;
    std::function<double(const QString &uf, const QString &cidade)> aliquotaIss;
    std::function<QString(const QString &cnpj)> classificacaoFiscal;
};

// Volumes as the bills count them: a half goes to the even neighbour.
qint64 volumesInteiros(double volumes);

ConhecimentoRecebido conhecimentoDoNotfis(const DestinatarioDoNotfis &d, const ColetaDoNotfis &coleta, bool paraRedespacho,
                                          const FilialDoNotfis &f, const ConsultasDoNotfis &q);

// The five party records, in the order the correction panels show them.
inline const QStringList &registrosDeParte()
{
    static const QStringList r{QStringLiteral("311"), QStringLiteral("312"), QStringLiteral("315"), QStringLiteral("316"),
                               QStringLiteral("317")};
    return r;
}

struct Validacao {
    int encontrados = 0, cadastrados = 0, pendentes = 0;
};
// Every party of the file looked up and the missing registered (when its city is known), each
// record marked "REGISTRO OK" or "CADASTRAR CLIENTE". A registered party is never changed.
Validacao validaRegistrosNotfis(db::Connection &c, const QString &chave, const QDate &hoje);

// Writes the city and state of one party record; refuses an unknown city ("Cidade não
// encontrada") or a record that is not in the file.
void corrigeRegistroNotfis(db::Connection &c, const QString &registro, const QString &chave, const QStringList &sequencias,
                           const QString &cidade, const QString &uf);

struct GeracaoNotfis {
    QString filialLancamento, controle, conhecimento;
    bool jaGerado = false;   // the recipient had its bill from an earlier generation
};
// One recipient's bill; a second call for it answers the bill already made.
GeracaoNotfis geraConhecimentoNotfis(db::Connection &c, const QString &chave, const QStringList &sequencias,
                                     const ColetaDoNotfis &coleta, bool paraRedespacho, const QString &filial,
                                     const QString &usuario, const QDateTime &agora);

}  // namespace cv::edi::server
