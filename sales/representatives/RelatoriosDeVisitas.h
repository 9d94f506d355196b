#pragma once
// Three lists on the text engine (Epson on "LPT1", 80 columns, 66 lines, the preview first):
// "Relatório de Visitas" (TForm_RelatorioDeVisitas, menu row Form_RelatorioDeVisitas) over the
// commercial server, the clients on a general freight table (TForm_RelTabelaGeral,
// Form_RelTabelaGeral) and the clients by readjustment group (TForm_GrupoReajuste,
// Form_GrupoReajuste) over the general server; all through DataSetProvider_Geral with every
// criterion bound. None writes anything.

#include "platform/print/TextJob.h"
#include "shell/MolduraDosRelatorios.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::shell { class PainelDePesquisa; }

namespace cv::sales {

inline constexpr auto MsgSemVisitas = "Sem Movimento para este Período";
inline constexpr auto MsgSemClientesNaTabela = "Não há Dados a serem exibidos!";
inline constexpr auto MsgSemClientesNoGrupo = "Não há Dados a serem exibidos ";

print::TextSettings configuracaoDasListas(const QString &titulo);

enum class ModoDasVisitas { Visitante, Cliente, Geral };
struct Visita {
    QString cliente;
    QDate data;
    QString visitante, visitado, assunto;
};
// The visits in their order, the mode's layout on every page, the counts by subject at the end.
void imprimeVisitas(print::TextJob &job, const QList<Visita> &visitas, ModoDasVisitas modo, const QString &visitante, const QDate &hoje);

struct ClienteDaTabela { QString tabela, razaoSocial; };
void imprimeTabelaGeral(print::TextJob &job, const QList<ClienteDaTabela> &linhas, const QString &tabela, const QDateTime &agora,
                        const std::function<void()> &passo = {});

struct ClienteDoGrupo { QString cnpj, razaoSocial, grupo, descricao; };
void imprimeGrupoDeReajuste(print::TextJob &job, const QList<ClienteDoGrupo> &linhas, const QDate &hoje,
                            const std::function<void()> &passo = {});

class TForm_RelatorioDeVisitas : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_RelatorioDeVisitas(remote::ConnectionBroker *comercial = nullptr, QWidget *parent = nullptr);
    data::ClientDataSet *ClientDataSet_Visitas;
    shell::PainelDePesquisa *painel;
    QComboBox *ComboBox_RelatorioPor, *ComboBox_Visitante;
    QLabel *Label_Visitante, *Label_Cliente;
    QLineEdit *Edit_Cliente;
    QPushButton *BitBtn_PesquisaCliente;

    void RelatorioPorChange();
    void PesquisaCliente();
    // The visits of the choices; empty once the empty result was said.
    QList<Visita> Visitas();
    void Imprimir() override;

private:
    ModoDasVisitas modo() const;
    remote::ConnectionBroker *m_comercial;
};

class TForm_RelTabelaGeral : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_RelTabelaGeral(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    data::ClientDataSet *ClientDataSet_Clientes;
    QComboBox *ComboBox_Tabela;
    shell::PainelDePesquisa *painel;   // "Per. Inicial" and "Per. Final": shown, limiting nothing
    QProgressBar *ProgressBar;
    QList<ClienteDaTabela> Clientes();
    void Imprimir() override;

private:
    remote::ConnectionBroker *m_licenca;
};

class TForm_GrupoReajuste : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_GrupoReajuste(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    data::ClientDataSet *ClientDataSet_Clientes;
    QComboBox *ComboBox_Grupo;
    QProgressBar *ProgressBar;
    QList<ClienteDoGrupo> Clientes();
    void Imprimir() override;

private:
    remote::ConnectionBroker *m_licenca;
};

void registraRelatoriosDeVisitas();

} // namespace cv::sales
