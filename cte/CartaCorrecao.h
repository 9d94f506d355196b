#pragma once
// TForm_CartaCorrecao, "Carta de Correção": the paper letter "Comunicação de Irregularidades em
// Documento Fiscal" for the bill shown on the customer-service screen, read through
// LinhaDoAtendimento. Up to ten of the 45 fields are corrected; "Salvar" records them as the
// bill's history lines in one call (CnhHistorico, one transaction), "Imprimir" saves what changed
// and previews the A4 letter, printing from the preview. The branch comes from the generic
// provider. Opened by the customer-service screen (AbreCartaCorrecao); CnhHistorico accepts the
// rows Form_CartaCorrecao and Form_SAC.

#include "cte/CartaDeCorrecaoRegras.h"
#include "platform/print/PageModel.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QGroupBox;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::cte {

class LinhaDoAtendimento;
struct DadosDoAtendimento;

// The issuing branch as the letter reads it.
struct FilialDaCarta {
    QString CNPJ, Inscricao, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep;
};

// The letter's variables, named as the letter's fields.
struct VariaveisDaCarta {
    QString Cidade, Empresa, Cnpj, IE, Endereco, BairroMaisCep, CidadeMaisUf, RespEndereco, RespCidade;
};
VariaveisDaCarta variaveisDaCarta(const FilialDaCarta &filial, const DadosDoAtendimento &linha, const QString &cidadeDaSessao,
                                  const QString &nomeDaInstalacao, QDate hoje);

// The A4 letter; the corrections fill its ten slots in the given order (items "Cod1".."Cod10",
// "Irreg1".."Irreg10").
print::PageDocument paginaDaCarta(const VariaveisDaCarta &v, const DadosDoAtendimento &linha,
                                  const QList<CorrecaoDaCarta> &correcoes);

class TForm_CartaCorrecao : public QWidget {
    Q_OBJECT
public:
    // `linha` may be null (no customer-service screen): nothing is then saved or printed.
    explicit TForm_CartaCorrecao(const LinhaDoAtendimento *linha, remote::ConnectionBroker *operacional = nullptr,
                                 QWidget *parent = nullptr);
    ~TForm_CartaCorrecao() override;

    // The filled editors of ticked boxes, in the screen's order.
    QList<CorrecaoDaCarta> correcoes() const;
    // True when every line was recorded.
    bool Salvar();
    void Imprimir();
    // Refills the panel "Dados Responsável pelo Frete" from the row.
    void mostraResponsavel();

    QCheckBox *caixa(int codigo) const;
    QLineEdit *editor(int codigo) const;

    data::ClientDataSet *ClientDataSet_Geral = nullptr;
    QGroupBox *GroupBox_Responsavel = nullptr;
    QLineEdit *Edit_RespFrete = nullptr, *Edit_EndCobranca = nullptr, *Edit_InscrEstadual = nullptr, *Edit_Contato = nullptr;
    QPushButton *Button_Salvar = nullptr, *Button_Imprimir = nullptr, *Button_Fechar = nullptr;

private:
    void marca(int indice, bool marcado);
    std::optional<FilialDaCarta> leFilial(const QString &filial);

    struct CampoNaTela {
        const CampoDaCarta *campo;
        QCheckBox *caixa;
        QLineEdit *editor;
    };
    QList<CampoNaTela> m_campos;
    const LinhaDoAtendimento *m_linha;
    remote::ConnectionBroker *m_operacional;
    std::optional<QList<CorrecaoDaCarta>> m_salvas;   // what the last save recorded
};

// The letter for the customer-service row: brought forward when open, otherwise made and shown.
TForm_CartaCorrecao *AbreCartaCorrecao(const LinhaDoAtendimento &linha, remote::ConnectionBroker *operacional = nullptr);

// By name, for the customer-service screen's row installed at the time (setLinhaDoAtendimento).
void registraTelaCartaCorrecao();

} // namespace cv::cte
