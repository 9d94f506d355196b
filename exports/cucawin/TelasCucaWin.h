#pragma once
// The screens of the CucaWin and Folhamatic accounting files: the ".FML" file of layout 1.80 of
// one branch and period, of its bills ("CTRC") or its outgoing invoices ("NF SAÍDA"), written by
// "Integração Contabilidade CucaWin" (a hidden percentage) and "Integração Contabilidade
// Folhamatic" (the participants' faults listed on "Erros Encontrados"); the "2009-A" file of the
// period's bills of every branch; each with the ICMS report of its file and the freight report by
// city. Toolbar screens of the export frame opened by the menu rights Form_ContabilCucaWin,
// Form_ContabilFolhamatic and Form_ContabilCucaWin2009; they only read.
#include "exports/cucawin/ArquivoFml.h"
#include "exports/frame/TelaDeExportacao.h"
#include "exports/prosoft/ProSoft.h"

class QComboBox;
class QPlainTextEdit;
class QWidget;

namespace cv::exports::cucawin {

class TelaFml : public frame::TelaDeExportacao {
    Q_OBJECT
public:
    QComboBox *ComboBox_CtrcOuNf = nullptr;
    data::ClientDataSet *ClientDataSet_Cliente, *ClientDataSet_Conhecimento, *ClientDataSet_NotaFiscal, *ClientDataSet_Produtos,
        *ClientDataSet_NotaFiscalSaida, *ClientDataSet_NotaFiscalSaidaItem, *ClientDataSet_Cfop, *ClientDataSet_Resumo;

    void gera() override;
    void dxBarButton_RelatorioClick();
    void dxBarButton_RelatorioParaContabilidadeClick();

protected:
    TelaFml(Sistema sistema, remote::ConnectionBroker *licenca, QWidget *parent, const QDate &hoje);
    // The faults of the run that ended; the Folhamatic screen lists them.
    virtual void aoTerminar(const QStringList &erros) { Q_UNUSED(erros); }
    Sistema sistema() const { return m_sistema; }
    double fator() const;

private:
    ConteudoFml leConhecimentos(frame::ExecucaoDaExportacao *run, const data::Params &p);
    ConteudoFml leNotas(frame::ExecucaoDaExportacao &run, const data::Params &p);
    Sistema m_sistema;
    // the bills of the last bill file written on this opening: the ICMS report checks them
    QList<prosoft::ConhecimentoProSoft> m_ultimosConhecimentos;
    bool m_temConhecimentos = false;
    QStringList m_erros;
};

class TForm_ContabilCucaWin : public TelaFml {
    Q_OBJECT
public:
    explicit TForm_ContabilCucaWin(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr, const QDate &hoje = {});
};

class TForm_ContabilFolhamatic : public TelaFml {
    Q_OBJECT
public:
    explicit TForm_ContabilFolhamatic(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr, const QDate &hoje = {});
    QWidget *TabSheet_Geracao = nullptr, *TabSheet_Erros = nullptr;
    QPlainTextEdit *Memo_Erros = nullptr;

protected:
    void aoTerminar(const QStringList &erros) override;
};

class TForm_ContabilCucaWin2009 : public frame::TelaDeExportacao {
    Q_OBJECT
public:
    explicit TForm_ContabilCucaWin2009(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr, const QDate &hoje = {});
    QComboBox *ComboBox_CtrcOuNf = nullptr;
    data::ClientDataSet *ClientDataSet_Ctrc, *ClientDataSet_NotaFiscal, *ClientDataSet_Resumo, *ClientDataSet_Geral3;

    void gera() override;
    void dxBarButton_RelatorioClick();
    void dxBarButton_RelatorioParaContabilidadeClick();

private:
    QList<Conhecimento2009> leConhecimentos();
    double fator() const;
};

void registraTelasCucaWin();

}  // namespace cv::exports::cucawin
