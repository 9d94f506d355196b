#pragma once
// TForm_EdiKelpa ("Recebimento de Arquivo de Pedidos ou Notas Fiscais  ( EDI - Electronic Data
// Interchange )"): the Kelpa firm's order and invoice file sent whole to the EDI server, which
// stores, maps and validates it (ImportarArquivoKelpa); the freight of each row calculated here
// with the payer's table and stored by GravaFreteEdiKelpa; the rows to correct (city and state,
// CorrigirEdiKelpa), their inconsistency report, and one bill per valid invoice row
// (GerarCtrcEdiKelpa). Files are deleted whole by KelpaDeletarArquivoEdi.
#include "freight/Frete.h"
#include "freight/LocalizaRota.h"

#include <QDateTime>
#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::print { class TextJob; struct TextSettings; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::loads::orders {

// A row of the inconsistency report.
struct InconsistenciaKelpa {
    QString notaFiscal, pedido, cnpj, inscricao, razaoSocial, endereco, bairro, uf, cep, cidade;
};

print::TextSettings configuracaoDasInconsistencias();
// Two lines a row from line 6; a row that would end past line 62 starts a new page.
void imprimeInconsistenciasKelpa(print::TextJob &job, const QDateTime &agora, const QString &tipoDeArquivo,
                                 const QString &nomeDoArquivo, const QList<InconsistenciaKelpa> &linhas);

// The freight engine as the screen calls it; a test gives its own.
struct FontesDoFreteKelpa {
    std::function<QString(const freight::EntradaDaRota &)> localizaRota;
    std::function<bool(const freight::EntradaDoFrete &, freight::TFrete &)> calculaFrete;
};

class TForm_EdiKelpa : public QWidget {
    Q_OBJECT
public:
    explicit TForm_EdiKelpa(remote::ConnectionBroker *edi = nullptr, QWidget *parent = nullptr);

    QTabWidget *PageControl = nullptr;
    QLineEdit *Edit_Arquivo = nullptr, *Edit_Cidade = nullptr, *Edit_Uf = nullptr, *Edit_UfColeta = nullptr,
              *Edit_CidadeColeta = nullptr;
    QPushButton *Button_Importar = nullptr, *Button_Validar = nullptr, *Button_Processar = nullptr, *Button_Imprimir = nullptr,
                *Button_Gerar = nullptr;
    QCheckBox *CheckBox_Acumular = nullptr;
    QLabel *Label_Lidos = nullptr, *Label_Mapeados = nullptr, *Label_ParaCorrigir = nullptr, *Label_Processados = nullptr;
    QPlainTextEdit *Memo_Log = nullptr, *Memo_Resultado = nullptr;
    QTableView *DBGrid_Arquivos = nullptr, *DBGrid_Correcao = nullptr, *DBGrid_Registros = nullptr;
    data::ClientDataSet *ClientDataSet_Arquivos = nullptr, *ClientDataSet_Correcao = nullptr, *ClientDataSet_Registros = nullptr;
    FontesDoFreteKelpa fontes;
    // the pages' print goes here instead of the preview when set (tests)
    std::function<void(print::TextJob &)> aoImprimir;

    void Importar();
    void Validar();
    void CalcularFrete(const QString &chave);
    void Processar();
    void Imprimir();
    void Gerar();
    void Deletar();
    QString chaveAtual() const;
    void listaArquivos(const QString &chave = {});
    void carregaCorrecao();
    void carregaRegistros();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void log(const QString &linha);
    remote::ConnectionBroker *m_edi = nullptr;
    QString m_tipoDeArquivo;
};

void registraTelaEdiKelpa();

} // namespace cv::loads::orders
