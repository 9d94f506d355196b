#pragma once
// The promotional campaigns' printouts: the material totals of a campaign ("Quantidade de
// Produtos por Campanha"), the active stores of chosen retail flags by route ("Reteiros por
// Bandeira") and the campaign stores still without a delivery date ("Relatório de Campanhas sem
// Data de Entrega"); the statements of loads/reports/Consultas.h on the generic provider of the
// operational server, each on its own dot-matrix settings. Opened by their menu rows.
//
// A campaign of exactly as many materials as fill its pages no longer ends on an empty page:
// a page starts only when a line remains to print on it.

#include "shell/MolduraDosRelatorios.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

class QComboBox;
class QLineEdit;
class QTableWidget;
class QToolButton;

namespace cv::data { class ClientDataSet; struct DataPacket; }
namespace cv::print { class TextJob; struct TextSettings; }
namespace cv::ui { class MaskEdit; }

namespace cv::loads::reports {

// The letterhead the campaign printouts put in their first line for the session's branch.
QString timbreDaFilial(const QString &filial);

struct MaterialDaCampanha {
    QString codigo, descricao;
    double quantidade = 0;
};
struct CabecalhoDaCampanha {
    QString filial, campanha, descricao, endereco, cidade, usuario, usuarioImp;
    QDate emissao;
};
print::TextSettings configuracaoDosProdutos();
void imprimeProdutosPorCampanha(print::TextJob &job, const CabecalhoDaCampanha &c, const QList<MaterialDaCampanha> &materiais);

struct LojaDaBandeira {
    QString roteiro, loja, fantasia, bandeira, bairro, cidade, uf;
};
print::TextSettings configuracaoDosRoteiros();
void imprimeRoteirosPorBandeira(print::TextJob &job, const QString &filial, const QString &dataHora, const QList<LojaDaBandeira> &lojas);

struct LojaSemData {
    QString relacaoDeEntrega, campanha, descricao, usuario, loja, fantasia, cidade, uf;
    QDateTime emissao;
};
print::TextSettings configuracaoSemData();
void imprimeCampanhasSemData(print::TextJob &job, const QString &razaoSocial, const QDate &hoje, const QList<LojaSemData> &lojas);

class TForm_ProdutosPorCampanha : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_ProdutosPorCampanha(remote::ConnectionBroker *broker = nullptr, QWidget *parent = nullptr);
    QLineEdit *Edit_Campanha = nullptr;
    data::ClientDataSet *ClientDataSet_Relatorio = nullptr, *ClientDataSet_Filial = nullptr;
    void Imprimir() override;

private:
    remote::ConnectionBroker *m_broker = nullptr;
};

class TForm_RoteiroPorBandeira : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_RoteiroPorBandeira(remote::ConnectionBroker *broker = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                      QWidget *parent = nullptr);
    QTableWidget *DBGrid_Disponiveis = nullptr, *DBGrid_Selecionadas = nullptr;
    QToolButton *SpeedButton_Incluir = nullptr, *SpeedButton_Excluir = nullptr;
    data::ClientDataSet *ClientDataSet_Relatorio = nullptr;
    void Imprimir() override;
    // Moves the current flag from one grid to the other, in memory.
    void move(QTableWidget *de, QTableWidget *para);

private:
    remote::ConnectionBroker *m_broker = nullptr, *m_licenca = nullptr;
};

class TForm_CampanhaSemData : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_CampanhaSemData(remote::ConnectionBroker *broker = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                   QWidget *parent = nullptr);
    QComboBox *ComboBox_Filtro = nullptr;
    ui::MaskEdit *MaskEdit_Valor = nullptr;
    data::ClientDataSet *ClientDataSet_Relatorio = nullptr;
    void Imprimir() override;

private:
    void filtroMudou();
    remote::ConnectionBroker *m_broker = nullptr, *m_licenca = nullptr;
};

} // namespace cv::loads::reports
