#pragma once
// TForm_ConhecimentoProduto ("Cadastro de Produtos") and TForm_ConhecimentoEmbalagem ("Cadastro
// de Embalagens"): one grid over the whole catalogue, edited in place and sent row by row through
// DataSetProvider_ConhecimentoProduto / DataSetProvider_ConhecimentoEmbalagem of the registers'
// server, which gives a new row its code. Opened from the menu rows Form_ConhecimentoProduto and
// Form_ConhecimentoEmbalagem.

#include <QString>
#include <QWidget>

class QTableView;
class QToolButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::billoflading {

struct ConfiguracaoDoCatalogo {
    QString objectName, caption, dataSetName, provider, sql, campoDoCodigo;
    QString perguntaDeExclusao;     // followed by the description and "?"
    QString codigoProtegido;        // a row the delete button refuses; empty: none
};
ConfiguracaoDoCatalogo catalogoDeProdutos();
ConfiguracaoDoCatalogo catalogoDeEmbalagens();

// The delete question of a row; empty when the delete button refuses the row.
QString perguntaParaExcluir(const ConfiguracaoDoCatalogo &c, const QString &codigo, const QString &descricao);

class TForm_CadastroDeCatalogo : public QWidget {
    Q_OBJECT
public:
    TForm_CadastroDeCatalogo(ConfiguracaoDoCatalogo config, remote::ConnectionBroker *cadastro, QWidget *parent);

    data::ClientDataSet *ClientDataSet_Catalogo = nullptr;
    QTableView *DBGrid1 = nullptr;
    QToolButton *ToolButton_Novo = nullptr, *ToolButton_Confirmar = nullptr, *ToolButton_Cancelar = nullptr,
                *ToolButton_Deletar = nullptr, *ToolButton_Ajuda = nullptr, *ToolButton_Fechar = nullptr;

    void novo();
    void confirmar();
    void cancelar();
    void deletar();

protected:
    bool eventFilter(QObject *alvo, QEvent *e) override;

private:
    bool aplica();
    ConfiguracaoDoCatalogo m_config;
};

class TForm_ConhecimentoProduto : public TForm_CadastroDeCatalogo {
    Q_OBJECT
public:
    explicit TForm_ConhecimentoProduto(remote::ConnectionBroker *cadastro = nullptr, QWidget *parent = nullptr);
};

class TForm_ConhecimentoEmbalagem : public TForm_CadastroDeCatalogo {
    Q_OBJECT
public:
    explicit TForm_ConhecimentoEmbalagem(remote::ConnectionBroker *cadastro = nullptr, QWidget *parent = nullptr);
};

} // namespace cv::billoflading
