#pragma once
// The invoices per sector: the paying clients' bills of a period totalled by delivery sector,
// in the older fixed grouping (payer, destination branch, optional date, sector) or in the
// chain of levels the user picks. The statement from the choice (every typed or chosen value a
// parameter), the grouped rows, the two 130-column bodies and the movement spreadsheet.

#include "shell/MolduraDosRelatorios.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace cv::data { class ClientDataSet; }
namespace cv::office { struct Sheet; }
namespace cv::print { class TextJob; }

namespace cv::loads::reports {

struct ClienteDoSetor {
    QString cnpj, nome;
};

struct SerieDoCliente {
    QString cnpj, serie;
    bool selecionado = false;
};

// The levels of the newer screen, in the order the list offers them.
inline const QStringList niveisPorSetor{QStringLiteral("Filial"), QStringLiteral("Grupo"), QStringLiteral("Setor"),
                                        QStringLiteral("Data"), QStringLiteral("Cliente")};

struct EscolhaPorSetor {
    bool novo = false;
    QDate inicio, fim;
    QString destino = QStringLiteral("%");   // the destination branch's code, "%" for every one
    QString clienteConsultado;               // the name in the "Cliente" box
    QString filialDaSessao;
    QList<SerieDoCliente> series;            // of every listed client
    bool agruparPorData = false, datasNoSetor = false;   // the older screen
    QStringList niveis;                      // the newer screen's chain
};

// An installation rule: the group branches of the client chain whose name holds "NOVA QUIB".
bool clienteDoGrupoNovaQuib(const QString &nome);
QStringList filiaisDoGrupo(const QString &clienteConsultado, const QString &filialDaSessao);

// The statement: per client one parenthesised term, its CNPJ and each ticked series a
// parameter; the newer screen's grouping and order from its chain.
shell::ConsultaDoRelatorio consultaPorSetor(const EscolhaPorSetor &e);

struct LinhaPorSetor {
    QString cnpj, filialDestino, chaveDoSetor, bairro, codigoDoSetor, chaveDoGrupo, nomeDoGrupo, sigla, setorImpressao;
    int notas = 0, entregas = 0;
    double peso = 0, valorDaNota = 0, frete = 0;
    QDate emissao;
    QString razaoSocial, tipoDeEndereco, endereco, numero, bairroDoCliente, cidade, uf;
};
QList<LinhaPorSetor> linhasPorSetor(data::ClientDataSet &ds);

// The rows in the order each body prints them (a stable sort on the workstation, so both
// engines print alike): the older screen's fixed fields, the newer one's levels' printed fields.
QList<LinhaPorSetor> ordenaPorSetor(const EscolhaPorSetor &e, QList<LinhaPorSetor> linhas);

struct CabecaPorSetor {
    QString dataHora, inicio, fim;
    QHash<QString, QString> siglas;   // branch code -> Sigla, for the older body's branch lines
};
void imprimePorSetor(print::TextJob &job, const EscolhaPorSetor &e, const CabecaPorSetor &cabeca, const QList<LinhaPorSetor> &linhas);
void imprimePorSetorNovo(print::TextJob &job, const QStringList &niveis, const CabecaPorSetor &cabeca,
                         const QList<LinhaPorSetor> &linhas);

// "MOVIMENTO" + day + month + ".xlsx".
QString arquivoDoMovimento(const QDate &hoje);
office::Sheet planilhaPorSetor(const QList<LinhaPorSetor> &linhas);

} // namespace cv::loads::reports
