#pragma once
// The Fortes accounting imports: "Integração Sistema Fortes Versão 82", "... Versão 55" and
// "... Versão 36", toolbar screens of the export frame. They read the branch's bills, their
// clients and invoices through DataSetProvider_Geral (exports/Consultas.h) and write the file of
// fortes/ArquivoFortes; the 82 and 55 screens have the server give a code to each client of the
// file that has none (AtribuiCodigosDeClientes, their menu rights) before they write. Opened by
// their menu rows (Form_ContabilFortes70, Form_ContabilFortes55, Form_ContabilFortes).

#include "exports/fortes/ArquivoFortes.h"
#include "exports/frame/TelaDeExportacao.h"

class QCheckBox;
class QPlainTextEdit;

namespace cv::exports::fortes {

class TelaFortes : public frame::TelaDeExportacao {
    Q_OBJECT
public:
    TelaFortes(Versao versao, frame::DeclaracaoDaExportacao d, remote::ConnectionBroker *operacional,
               remote::ConnectionBroker *comercial, QWidget *parent);

    data::ClientDataSet *ClientDataSet_Cliente, *ClientDataSet_Conhecimento, *ClientDataSet_NotaFiscal, *ClientDataSet_Geral2;
    // The lines of "Erros" of the last run (82).
    QStringList erros() const { return m_erros; }

    void gera() override;
    // The file's values as the screen reads them; public for the tests that check the reads.
    DadosFortes leDados(frame::ExecucaoDaExportacao &run);

protected:
    virtual void mostraErros() {}
    virtual QString mensagemFinal() const;
    virtual bool usaTabela() const { return false; }
    virtual QList<FaixaDeValor> faixas() const { return {}; }

    Versao m_versao;
    remote::ConnectionBroker *m_comercial;
    QStringList m_erros;

private:
    ParametrosFortes parametrosDoArquivo();
    void atribuiCodigos(const QStringList &cnpjs);
    QList<ClienteFortes> leClientes(frame::ExecucaoDaExportacao &run, const QString &espera);
};

class TForm_ContabilFortes70 : public TelaFortes {
    Q_OBJECT
public:
    explicit TForm_ContabilFortes70(remote::ConnectionBroker *operacional = nullptr, remote::ConnectionBroker *comercial = nullptr,
                                    QWidget *parent = nullptr, const QDate &hoje = {});
    QPlainTextEdit *Memo_Erro;
    QCheckBox *CheckBox_Tabela;
    data::ClientDataSet *ClientDataSet_Valores;

    void ComboBox_FilialChange();
    void CheckBox_TabelaClick();

protected:
    void mostraErros() override;
    bool usaTabela() const override;
    QList<FaixaDeValor> faixas() const override;
};

class TForm_ContabilFortes55 : public TelaFortes {
    Q_OBJECT
public:
    explicit TForm_ContabilFortes55(remote::ConnectionBroker *operacional = nullptr, remote::ConnectionBroker *comercial = nullptr,
                                    QWidget *parent = nullptr, const QDate &hoje = {});
};

class TForm_ContabilFortes : public TelaFortes {
    Q_OBJECT
public:
    explicit TForm_ContabilFortes(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr, const QDate &hoje = {});
};

void registraTelasFortes();

} // namespace cv::exports::fortes
