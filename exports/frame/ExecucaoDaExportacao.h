#pragma once
// The run of an export screen, without a widget: the selection under the wait window, the
// empty-selection message with nothing written, the files through the one text-file writer,
// progress after each row with the window's events processed, the closing message. A failure
// (the server, a value the layout refuses, the disk) stops the run with its message, leaves
// every earlier file byte for byte as it was and no half file, and takes the run back to idle.
// The screens drive it; the tests call it as they are.

#include "platform/text/TextFile.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace cv::exports::frame {

// A stop the run reports as it is (a missing folder, an installation value not set).
struct ErroDaExportacao : std::runtime_error {
    explicit ErroDaExportacao(const QString &m) : std::runtime_error(m.toStdString()), mensagem(m) {}
    QString mensagem;
};

class ExecucaoDaExportacao {
public:
    enum class Estado { Ocioso, Executando, Concluido };
    enum class Resultado { Gerado, SemMovimento, Falhou, Cancelado };

    struct Passos {
        QString espera;                   // the wait window's words while the selection opens
        std::function<int()> seleciona;   // opens the selection and gives its row count
        QString semMovimento;             // said when it is empty; nothing is written then
        std::function<void(ExecucaoDaExportacao &)> escreve;   // the files' lines; throws to stop
        std::function<QString()> mensagemFinal;                 // said after the files were written
        // asked after the writing: true drops every file of the run, nothing said
        std::function<bool()> cancelado;
    };

    // The screen follows the run through these (all optional).
    std::function<void(Estado)> aoMudarDeEstado;
    std::function<void(int maximo)> aoComecarProgresso;
    std::function<void(int posicao)> aoAvancar;
    // The wait window; shell::MostraProcessa and FechaProcessa unless replaced.
    std::function<void(const QString &)> mostraEspera;
    std::function<void()> fechaEspera;

    ExecucaoDaExportacao();
    ~ExecucaoDaExportacao();

    Resultado executa(const Passos &passos);
    Estado estado() const { return m_estado; }
    // The message of the last failure, as it was said.
    const QString &falha() const { return m_falha; }

    // Inside `escreve`: a file to write at `caminho` (a path of this machine), replaced whole
    // once the run ends well. Its folder is created when `criaPasta`, else a missing folder stops
    // the run naming it. The file's index for linha().
    int arquivo(const QString &caminho, bool criaPasta, const text::TextFileOptions &opcoes = {});
    void linha(int arquivo, QStringView texto);
    int linhasEscritas(int arquivo) const;
    // The selection's wait window again, for a selection opened during the writing.
    void seleciona(const QString &espera, const std::function<void()> &abre);
    // The bar from 0 of `maximo`; a step raises it by one, shows it and processes the events.
    void progresso(int maximo);
    void passo();
    int posicao() const { return m_posicao; }

private:
    void mudaPara(Estado e);
    Estado m_estado = Estado::Ocioso;
    QString m_falha;
    int m_posicao = 0;
    std::vector<std::unique_ptr<text::TextFileWriter>> m_arquivos;
    QStringList m_caminhos;
};

} // namespace cv::exports::frame
