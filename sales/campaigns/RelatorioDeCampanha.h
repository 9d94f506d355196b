#pragma once
// Relatório de Campanhas: for one campaign of the session's branch, which vehicle took which
// stores on which delivery list (plain, or with each store's delivery for follow-up), or the same
// store by store in a chosen order, closing with the stores still waiting for shipment. On the
// text-print engine, 66 lines of 132 columns at 17 characters per inch, or into a text file.

#include "shell/MolduraDosRelatorios.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

#include "platform/print/TextJob.h"

namespace cv::print { struct PlainTextOptions; }

namespace cv::sales {

enum class FormaDoRelatorioDeCampanha { PorLoja, PorVeiculo, Acompanhamento };

struct CabecalhoDoRelatorioDeCampanha {
    QString firma, codigoDigitado, enderecoDaFilial, cidadeDaFilial, campanha, descricao, bandeira;
    QDate emissao;
};

struct SaidaDaCampanha {   // a store's delivery list, by store
    QString placa, motorista, relacao;
    QDateTime emissao;
    QString loja, fantasia, cidade, uf;
};

struct LojaDaSaida {
    QString loja, fantasia, cidade, uf, campanha;
    bool entregue = false;
    QString recebedor, cargo, hora;
    QDateTime dataDeEntrega;
};

struct RelacaoDaCampanha {   // a delivery list with its stores, by vehicle
    QString placa, motorista, relacao;
    QDateTime emissao;
    QString telefone, celular, nextel;
    QList<LojaDaSaida> lojas;
};

struct LojaAguardando {
    QString loja, fantasia, cidade, uf;
    int embarques = 0;   // the store's bills of the campaign already on a delivery list
};

// The pages: the header of lines 1-4 and the form's column heads on every page, the body up to
// line 60, the waiting stores on a page of their own. `soDaCampanha` keeps, by vehicle, only the
// stores whose bill is of this campaign.
void montaRelatorioDeCampanha(print::TextJob &job, FormaDoRelatorioDeCampanha forma, const CabecalhoDoRelatorioDeCampanha &cabecalho,
                              const QList<SaidaDaCampanha> &porLoja, const QList<RelacaoDaCampanha> &porVeiculo,
                              const QList<LojaAguardando> &aguardando, bool soDaCampanha);

// How "Salvar em TXT" writes the pages.
print::PlainTextOptions formaDoArquivoDeTexto();

// What the campaign reports share: the branch's lines of the header, the print set-up ("Grafico",
// or "Epson" for the file; 66 lines of 132 columns at 17 cpi, previewed) and the text file.
struct FilialDoRelatorio {
    QString razaoSocial, endereco, cidade;
};
FilialDoRelatorio leFilialDoRelatorio(remote::ConnectionBroker *operacional, const QString &filial);
print::TextSettings configuracaoDoRelatorioDeCampanha(const QString &titulo, const QString &legenda, bool emArquivo);
// "C:\Carrovelox 3.0\" + `prefixo` + the code's digits + ".TXT" in the installation folder;
// empty when refused.
QString arquivoDoRelatorioDeCampanha(const QString &prefixo, const QString &codigo);
// The job's pages into `arquivo` in the text-file form, the job abandoned, the outcome said.
bool gravaRelatorioDeCampanha(print::TextJob &job, const QString &arquivo);

class TForm_RelatorioDeCampanha : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_RelatorioDeCampanha(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    QComboBox *ComboBox_TipoDeRelatorio = nullptr;   // "Campanha", "Veiculo"
    QLineEdit *Edit_CodigoDaCampanha = nullptr;
    QComboBox *ComboBox_QuebraPagina = nullptr;      // "Placa do Veículo", "Loja"
    QComboBox *ComboBox_OrdemDeSaida = nullptr;
    QCheckBox *CheckBox_Acompanhamento = nullptr, *CheckBox_SalvarEmTxt = nullptr, *CheckBox_SomenteLojas = nullptr;
    QPushButton *Button_Configurar = nullptr, *Button_AbrirComExcel = nullptr;

    // The run: pages printed (previewed) or written to the file; 0 when nothing went out.
    int ImprimirRelatorio();
    void Imprimir() override { ImprimirRelatorio(); }
    // The stores the last by-vehicle report left, to a spreadsheet opened on the desktop.
    bool AbrirComExcel();
    // Where "Salvar em TXT" writes, from the campaign's digits only; empty when refused.
    QString arquivoDeTexto() const;

private:
    bool leDados(FormaDoRelatorioDeCampanha forma, CabecalhoDoRelatorioDeCampanha &cab, QList<SaidaDaCampanha> &porLoja,
                 QList<RelacaoDaCampanha> &porVeiculo, QList<LojaAguardando> &aguardando);
    remote::ConnectionBroker *m_operacional;
    QList<QStringList> m_lojasDaPlanilha;   // Filial, Serie, RelacaoDeEntrega, FAntasia, NumeroDaLoja, Cidade, Uf, Cnpj
    QString m_campanhaDaPlanilha;
};

} // namespace cv::sales
