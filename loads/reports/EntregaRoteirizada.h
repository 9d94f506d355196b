#pragma once
// What a branch has to deliver, by routing group and sector: the statements of the two screens
// from their choices, every value a parameter; the rows in routing order; the 130-column
// printout in its three bodies (plain, analytic with the invoice numbers, by sender) with the
// deliveries counted as changes of recipient and the sector, group and grand totals.

#include "shell/MolduraDosRelatorios.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

namespace cv::data { class ClientDataSet; }
namespace cv::print { class TextJob; }

namespace cv::loads::reports {

// The client-only row of the older screen's firm list: every firm's orders.
inline constexpr auto TodasEmpresas = "TODAS EMPRESAS";
inline constexpr auto CnpjDeTodasEmpresas = "00.000.000/0000-00";

struct EscolhaDaEntregaRoteirizada {
    QString filial;
    bool notas = true, pedidos = false;
    QString empresa;   // the orders' firm; empty for every firm
};
// The older screen's statement; its title ("NOTAS FISCAIS", "PEDIDOS", both) in `titulo`.
shell::ConsultaDoRelatorio consultaDaEntregaRoteirizada(const EscolhaDaEntregaRoteirizada &e, QString *titulo = nullptr);

struct EscolhaDoRoteiro {
    QString filial;
    bool minhaFilial = true;
    bool outrasFiliais = true;
    QStringList filiaisDeEmbarque;   // branch codes of the bills waiting there for this branch
    bool emViagem = true;
    QStringList filiaisEmViagem;     // branch codes the bills travel from
    bool pedidos = true;
    QStringList empresas;            // the firms' CNPJ
};
// The newer screen's statement, and the places of the documents older than `hoje`.
shell::ConsultaDoRelatorio consultaDoRoteiro(const EscolhaDoRoteiro &e);
shell::ConsultaDoRelatorio consultaDoRoteiroAntigo(const EscolhaDoRoteiro &e, const QDate &hoje);

struct LinhaDaEntrega {
    QString filialLancamento, controle;
    QString cnpjRemetente, cnpjDestinatario, remetente, destinatario;
    QDate dataDeEmissao;
    double valorDaNota = 0, peso = 0;
    QString filialGrupo, ordemDoGrupo, grupo, nomeDoGrupo;   // grupo: the group's key
    QString codigoDoSetor, nomeDoSetor;
    QStringList notas;   // the bill's invoice numbers, read for the analytic body
};
// The rows of the open search (the group key in `Grupo` or `ChaveDoGrupo`), in routing order:
// branch of the group, group order, sector, sender, recipient.
QList<LinhaDaEntrega> linhasDaEntrega(data::ClientDataSet &ds);

enum class CorpoDaEntrega { Simples, Analitico, PorCliente };

struct CabecaDaEntregaRoteirizada {
    QString titulo;
    std::function<QString()> dataHora;   // asked for every page
    QStringList timbre;                  // the branch's letterhead lines, when printed
};
// The "*" marks of the places and documents older than `hoje`.
struct MarcasDaEntrega {
    bool ativas = false;
    QDate hoje;
    QSet<QString> grupos;    // group keys
    QSet<QString> setores;   // chaveDoSetorMarcado(group key, sector code)
};
QString chaveDoSetorMarcado(const QString &grupo, const QString &codigoDoSetor);

void imprimeEntregaRoteirizada(print::TextJob &job, const CabecaDaEntregaRoteirizada &cabeca, CorpoDaEntrega corpo,
                               const QList<LinhaDaEntrega> &linhas, const MarcasDaEntrega &marcas = {},
                               const std::function<void()> &passo = {});

} // namespace cv::loads::reports
